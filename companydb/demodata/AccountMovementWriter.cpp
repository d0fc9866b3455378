#include "Writers.h"

#include <algorithm>
#include <cmath>

namespace companydb::demo {

namespace {

double kurus(double value) { return std::round(value * 100.0) / 100.0; }

struct Movement {
    QDate date;
    QDate due;
    const char *kind;        // hareket_turu
    const char *prefix;      // of the 15-character document number
    const char *description;
    double debit = 0, credit = 0;
};

// Most invoices and returns went out as electronic documents; the goods of about half the
// invoices travelled with a carrier whose tracking page the statement opens. A stream of its own
// keeps the movements themselves as they were before these links existed.
void writeDocumentLinks(const Context &ctx)
{
    std::vector<std::pair<qlonglong, QString>> documents; // key, document number
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT inckeyno, belge_no FROM main.tblcahar WHERE hareket_turu IN ('FATURA', 'IADE') ORDER BY inckeyno"));
        while (list.step())
            documents.emplace_back(list.columnInt(0), list.columnText(1));
    }
    sqlite::Statement update(ctx.db, QStringLiteral(
        "INSERT INTO main.tblcahar_belge (inckeyno, ebelge_uuid, ebelge_tip, kargo_url) VALUES (?1, ?2, ?3, ?4)"));
    Random rng = streamFor(ctx.options, 17);
    for (const auto &[key, number] : documents) {
        QString uuid, type, cargo;
        if (rng.chance(0.8)) {
            const auto part = [&rng](int digits) {
                QString out;
                for (int i = 0; i < digits; ++i)
                    out += QLatin1Char("0123456789abcdef"[rng.between(0, 15)]);
                return out;
            };
            uuid = QStringLiteral("%1-%2-4%3-a%4-%5").arg(part(8), part(4), part(3), part(3), part(12));
            type = rng.chance(0.7) ? QStringLiteral("EFATURA") : QStringLiteral("EARSIV");
        }
        if (number.startsWith(QLatin1String("FAT")) && rng.chance(0.5))
            cargo = QStringLiteral("https://kargotakip.lurda.com.tr/gonderi?takipNo=%1").arg(number);
        if (uuid.isEmpty() && cargo.isEmpty())
            continue;
        update.bind(1, key).bind(2, uuid).bind(3, type).bind(4, cargo).run();
    }
}

} // namespace

// Every customer's account over the last two years: invoices on 60 or 90 days, most of the older
// ones paid in cash or by cheque, the odd return. What stays unpaid is partly past its due date,
// so balances and ageing have something to show for each account.
void writeAccountMovements(const Context &ctx)
{
    qlonglong branch = 0;
    {
        sqlite::Statement first(ctx.db, QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER ORDER BY SUBE_KODU LIMIT 1"));
        if (first.step())
            branch = first.columnInt(0);
    }
    std::vector<std::pair<QString, QString>> customers; // code, own sales rep
    {
        sqlite::Statement list(ctx.db, QStringLiteral(
            "SELECT cari_kod, IFNULL(PLASIYER_KODU, '') FROM tb_carisabit ORDER BY cari_kod"));
        while (list.step())
            customers.emplace_back(list.columnText(0), list.columnText(1));
    }

    sqlite::Statement insert(ctx.db, QStringLiteral(
        "INSERT INTO main.tblcahar (cari_kod, tarih, vade_tarihi, belge_no, aciklama, borc, alacak, hareket_turu,"
        " sube_kodu, plasiyer_kodu) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"));
    Random rng = streamFor(ctx.options, 13);
    qlonglong document = 0;
    for (const auto &[customer, rep] : customers) {
        std::vector<Movement> movements;
        double invoiced = 0, invoicedLongAgo = 0;
        int oldest = 0; // days since the first invoice: nothing is paid before it
        const int invoices = rng.between(4, 8);
        for (int i = 0; i < invoices; ++i) {
            // The first invoice is always a recent one: every account owes something.
            const QDate date = ctx.today.addDays(-(i == 0 ? rng.between(70, 110) : rng.between(5, 720)));
            const double amount = kurus(rng.between(750.0, 24000.0));
            movements.push_back({date, date.addDays(rng.chance(0.5) ? 60 : 90), "FATURA", "FAT",
                                 "Satış Faturası", amount, 0});
            invoiced += amount;
            oldest = std::max(oldest, int(date.daysTo(ctx.today)));
            if (date.daysTo(ctx.today) > 150)
                invoicedLongAgo += amount;
        }
        // Payments cover most of what was invoiced more than five months ago, so the recent
        // invoices and a part of the old ones stay open.
        double toPay = kurus(invoicedLongAgo * rng.between(0.55, 0.95));
        const int payments = rng.between(2, 4);
        for (int p = 0; p < payments && toPay > 0; ++p) {
            const double amount = p == payments - 1 ? toPay : kurus(toPay * rng.between(0.3, 0.6));
            const QDate date = ctx.today.addDays(-rng.between(20, std::max(20, oldest - 10)));
            if (rng.chance(0.35))
                movements.push_back({date, date.addDays(rng.between(30, 120)), "CEK", "CEK", "Müşteri Çeki", 0, amount});
            else
                movements.push_back({date, date, "TAHSILAT", "THS", "Nakit Tahsilat", 0, amount});
            toPay = kurus(toPay - amount);
        }
        if (rng.chance(0.4)) {
            const QDate date = ctx.today.addDays(-rng.between(10, std::max(10, oldest - 5)));
            movements.push_back({date, date, "IADE", "IAD", "Satış İadesi", 0, kurus(invoiced * rng.between(0.01, 0.05))});
        }
        std::stable_sort(movements.begin(), movements.end(),
                         [](const Movement &a, const Movement &b) { return a.date < b.date; });
        for (const Movement &m : movements) {
            if (m.debit <= 0 && m.credit <= 0)
                continue;
            insert.bind(1, customer)
                .bind(2, m.date.toString(Qt::ISODate))
                .bind(3, m.due.toString(Qt::ISODate))
                .bind(4, QStringLiteral("%1%2").arg(QLatin1String(m.prefix)).arg(++document, 12, 10, QLatin1Char('0')))
                .bind(5, QString::fromUtf8(m.description))
                .bind(6, m.debit)
                .bind(7, m.credit)
                .bind(8, m.kind)
                .bind(9, branch)
                .bind(10, rep)
                .run();
        }
    }
    writeDocumentLinks(ctx);
}

} // namespace companydb::demo

/*
 * Generates the demo product catalogue until the product count in the options is reached, then
 * writes the complement groups. Each round draws a vehicle fitting and writes either a kit of
 * different part kinds or a group of equivalent products that share one maker number. For each
 * product the code writes the main card, three warehouse stock rows, one or two OEM rows and an
 * ERP card, and sometimes an ERP info row. Summary rows follow once the whole group is written,
 * because they carry the group's size and in-stock count. Kits are collected in memory and written
 * as complement groups only at the end, where their summary flags are also set. Every prepared
 * statement is created once in the constructor and rebound for each row.
 */
#include "BulkLoad.h"
#include "Catalogue.h"
#include "CodeFormat.h"
#include "Writers.h"

#include "companydb/SearchText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sqlite3.h>

namespace companydb::demo {

namespace {

// Rounds to two decimals, for example 12.3456 becomes 12.35.
double round2(double v) { return std::round(v * 100.0) / 100.0; }

// TL value of one unit of each TB_DOVIZ id the catalogue uses (0 TL, 1 USD, 2 EUR).
constexpr double kRates[] = {1.0, 34.8512, 36.4207};

const QStringList kNotes = {
    QStringLiteral("Montaj öncesi araç şasi numarasından uyumluluğu kontrol ediniz."),
    QStringLiteral("Takım halinde değiştirilmesi tavsiye edilir."),
    QStringLiteral("Yeni cıvata ile monte ediniz."),
    QStringLiteral("Üretici kodu değişmiştir; eski kodlu ürünlerle birlikte kullanılabilir."),
};
const QStringList kInfos = {
    QStringLiteral("Ürün orijinal ambalajında sevk edilir. Garanti süresi 2 yıldır."),
    QStringLiteral("OE kalitesinde üretilmiştir; montaj kılavuzu kutu içindedir."),
    QStringLiteral("Sensörlü ve sensörsüz versiyonları mevcuttur, siparişte belirtiniz."),
};
const QString kFactoryText = QStringLiteral("Fabrika stoğunda mevcut, 3 iş günü içinde sevk edilir.");
const QString kWarning = QStringLiteral("Bu ürün sipariş üzerine getirilir ve iade alınmaz. Devam etmek istiyor musunuz?");

// One stock state: its code and its weights in the central warehouse (1) and in the branches (2
// and 3).
struct StockState {
    const char *code;
    double centralWeight;
    double branchWeight;
};
// Index 0 means in stock and index 1 means at or below the critical quantity; every other state
// gets zero quantity. Each weight column sums to 100, so a product is in stock 55% of the time
// centrally and 35% in a branch.
const std::vector<StockState> kStates = {
    {"1VAR", 55, 35}, {"2KRT", 8, 8}, {"3YOL", 8, 10}, {"3ARA", 4, 5},
    {"3MAL", 4, 2},   {"4SU", 6, 5},  {"5YOK", 15, 35},
};

// A vehicle fitting: the model, one of its engines and a span of years.
struct Fitting {
    // Points into the catalogue's model list, which stays in place for the whole run.
    const VehicleModel *model;
    QString engine;
    QString years;
};

class ProductWriter {
public:
    // Prepares all insert statements once. It then indexes brands by each main category they
    // serve, and copies the state weights into the two vectors that Random::weighted takes.
    explicit ProductWriter(const Context &ctx)
        : m_ctx(ctx),
          m_rng(streamFor(ctx.options, 3)),
          m_cat(catalogue()),
          m_product(ctx.db, QStringLiteral(
              "INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, ONCEKI_KOD, MARKA,"
              " GRUP_KODU, KOD_1, KOD_2, ARAC_MARKA, ARAC_MODEL, ACIKLAMA, ACIKLAMA1, ACIKLAMA2,"
              " OLCU_BR1, BR1_PAYDA, BR2_PAYDA, LISTE_FIAT, DOVIZ_TIPI, ALIS_FIAT1, KDV_ORANI,"
              " KAMPANYA, KAMPANYA_ADET, KAMPANYA_ORAN, KAMPANYA_FIAT, YENI, IMG, STOK_NOTU, RAF_KODU,"
              " TSTOKDURUM, TEDARIKCI_ACIKLAMA, STOKPUAN, KISIT, UYARI, AGIRLIK, KRITIK_MIKTAR,"
              " MUADILID, KAYIT_TARIHI, FIYAT_TARIHI, ARAMA_METNI)"
              " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17,"
              " ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, ?26, ?27, ?28, ?29, ?30, ?31, ?32, ?33, ?34,"
              " ?35, ?36, ?37, ?38, ?39)")),
          m_stock(ctx.db, QStringLiteral("INSERT INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES (?1, ?2, ?3, ?4)")),
          m_oem(ctx.db, QStringLiteral("INSERT INTO tb_stokoem (STOK_KODU, OEM_NO, OEM_MARKA) VALUES (?1, ?2, ?3)")),
          // The product list's summary row (tb_stokozet), written here because the triggers that
          // keep it are off during the bulk load: the three stock rows as one text, in the form
          // the company schema defines (entries split by char(30), fields by char(31)).
          m_summary(ctx.db, QStringLiteral(
              "INSERT INTO tb_stokozet (STOK_ID, MUADILID, STOKTA, TAMAMLAYICI, DEPOLAR, GRUP_ADET, GRUP_STOKTA)"
              " VALUES (?1, ?2, ?3, 0,"
              " 1 || char(31) || ?4 || char(31) || ?5 || char(30) || 2 || char(31) || ?6 || char(31) || ?7"
              " || char(30) || 3 || char(31) || ?8 || char(31) || ?9, ?10, ?11)")),
          m_erpCard(ctx.db, QStringLiteral(
              "INSERT INTO erp.TBLSTSABIT (STOK_KODU, STOK_ADI, URETICI_KODU, GRUP_KODU, KOD_1, KOD_2,"
              " OLCU_BR1, SATIS_FIAT1, ALIS_FIAT1, KDV_ORANI, DOV_TIP)"
              " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)")),
          m_erpInfo(ctx.db, QStringLiteral("INSERT INTO erp.TBLSTOKBIL (STOK_KODU, BILGI) VALUES (?1, ?2)")),
          m_serials(m_cat.brands.size(), 0)
    {
        // A brand that serves several main categories is listed under each of them.
        for (size_t b = 0; b < m_cat.brands.size(); ++b) {
            for (const QString &main : m_cat.brands[b].mainCategories)
                m_brandsByMain[main].push_back(int(b));
        }
        for (const StockState &s : kStates) {
            m_centralWeights.push_back(s.centralWeight);
            m_branchWeights.push_back(s.branchWeight);
        }
    }

    void run()
    {
        // A negative product count is treated as zero. No step writes more than the remaining
        // count, so the total is never exceeded.
        const int total = std::max(0, m_ctx.options.products);
        while (m_written < total) {
            const Fitting fitting = randomFitting();
            // About 8% of rounds write a kit; the rest write a group of equivalents.
            if (m_rng.chance(0.08))
                writeKit(fitting, total);
            else
                writeEquivalents(fitting, total);
        }
        writeComplementGroups();
    }

private:
    Fitting randomFitting()
    {
        const VehicleModel &model = m_rng.pick(m_cat.models);
        const QString engine = model.engines[m_rng.below(int(model.engines.size()))];
        // The start year is up to nine years after the model's first year, capped at 2024.
        const int from = std::min(2024, model.firstYear + m_rng.below(10));
        QString years = QStringLiteral("%1>").arg(from);
        // Half the fittings get a closed range of 3 to 6 years when it ends by 2025, otherwise the
        // span stays open. For example, a start of 2021 plus 4 gives "2021-2025", while plus 6
        // would give 2027 and leave "2021>".
        if (m_rng.chance(0.5)) {
            const int to = from + m_rng.between(3, 6);
            if (to <= 2025)
                years = QStringLiteral("%1-%2").arg(from).arg(to);
        }
        return {&model, engine, years};
    }

    QString oemNumber(const VehicleModel &model)
    {
        const QString &pattern = m_cat.vehicleBrand(model.brand).oemPattern;
        // The number is drawn within the capacity of the vehicle brand's OEM pattern and spelled
        // in that pattern.
        return spellPattern(pattern, m_rng.next() % patternCapacity(pattern));
    }

    // Products of one part kind for one vehicle from several brands: equivalents of each other,
    // sharing the vehicle maker's number.
    void writeEquivalents(const Fitting &fitting, int total)
    {
        const int kind = m_rng.below(int(m_cat.parts.size()));
        // The makers are the brands serving the part's main category, which is the first two
        // characters of its subcategory code.
        const std::vector<int> &makers = m_brandsByMain[m_cat.parts[size_t(kind)].subCategory.left(2)];
        // The group size is 1 to 4 with weights 50/25/15/10. It is then cut to the number of
        // makers and to the products still to write.
        int size = 1 + m_rng.weighted({50, 25, 15, 10});
        size = std::min({size, int(makers.size()), total - m_written});
        std::vector<int> chosen;
        // Draws brands again until the size is reached with distinct ones, so no brand appears
        // twice in a group.
        while (int(chosen.size()) < size) {
            const int b = makers[size_t(m_rng.below(int(makers.size())))];
            if (std::find(chosen.begin(), chosen.end(), b) == chosen.end())
                chosen.push_back(b);
        }
        const QString oem = oemNumber(*fitting.model);
        // Only real groups of two or more get an id, numbered from 1; a single product is written
        // with group 0.
        const int group = size > 1 ? ++m_lastEquivalenceGroup : 0;
        std::vector<Written> written;
        for (int b : chosen)
            written.push_back(writeProduct(kind, b, fitting, oem, group));
        // The summaries come after all members are written, so each member carries the same
        // counts. For example, three products of which two are in stock each get a group size of 3
        // and a group in-stock count of 2.
        const int inStock = int(std::count_if(written.begin(), written.end(), [](const Written &w) { return w.inStock; }));
        for (const Written &w : written)
            writeSummary(w, group, group > 0 ? int(written.size()) : 0, group > 0 ? inStock : 0);
    }

    // The parts of one job for one vehicle, each from one brand: a complement group.
    void writeKit(const Fitting &fitting, int total)
    {
        const KitTemplate &kit = m_rng.pick(m_cat.kits);
        Kit written;
        // The group description, for example "<brand> <model> <engine> <kit name>".
        written.name = QStringLiteral("%1 %2 %3 %4").arg(fitting.model->brand, fitting.model->model, fitting.engine, kit.name);
        for (const QString &kindName : kit.kinds) {
            // A kit can be cut short when the product total is reached.
            if (m_written >= total)
                break;
            const int kind = m_cat.partIndex(kindName);
            const std::vector<int> &makers = m_brandsByMain[m_cat.parts[size_t(kind)].subCategory.left(2)];
            // Each part kind takes any maker for its category, so brands may repeat within a kit;
            // every member gets its own OEM number and no equivalence group.
            const int brand = makers[size_t(m_rng.below(int(makers.size())))];
            const Written product = writeProduct(kind, brand, fitting, oemNumber(*fitting.model), 0);
            writeSummary(product, 0, 0, 0);
            written.members << product.code;
            written.ids.push_back(product.id);
        }
        // A kit that ends up with a single product stays a plain product and forms no complement
        // group.
        if (written.members.size() > 1)
            m_kits.push_back(written);
    }

    // What the summary row of a product needs of what was written.
    struct Written {
        QString code;
        qlonglong id = 0;
        bool inStock = false;
        std::array<QString, 3> states;
        std::array<double, 3> quantities = {0, 0, 0};
    };

    void writeSummary(const Written &w, int group, int groupSize, int groupInStock)
    {
        // The summary is keyed by the product's rowid. Its three state/quantity pairs are those of
        // warehouses 1, 2 and 3, in that order.
        m_summary.bind(1, w.id).bind(2, group).bind(3, w.inStock ? 1 : 0)
            .bind(4, w.states[0]).bind(5, w.quantities[0]).bind(6, w.states[1]).bind(7, w.quantities[1])
            .bind(8, w.states[2]).bind(9, w.quantities[2]).bind(10, groupSize).bind(11, groupInStock);
        m_summary.run();
    }

    Written writeProduct(int kindIndex, int brandIndex, const Fitting &fitting, const QString &oem, int group)
    {
        const PartKind &kind = m_cat.parts[size_t(kindIndex)];
        const SupplierBrand &brand = m_cat.brands[size_t(brandIndex)];
        const VehicleModel &model = *fitting.model;
        // The code comes from the brand's pattern with the brand's own serial counter, which
        // advances by one per product, and a value that differs per brand.
        const QString code = uniqueCode(brand.codePattern, m_serials[size_t(brandIndex)]++,
                                        quint64(brandIndex + 1) * 7777777ULL);
        const QString name = QStringLiteral("%1 %2 %3 %4 %5").arg(kind.name, model.brand, model.model, fitting.engine, fitting.years);
        // About 30% of products get a second OEM number, and about 3% get a previous code in the
        // brand's pattern.
        const QString extraOem = m_rng.chance(0.3) ? oemNumber(model) : QString();
        const QString previous = m_rng.chance(0.03) ? spellPattern(brand.codePattern, m_rng.next() % patternCapacity(brand.codePattern))
                                                    : QString();
        // The TL price varies from 80% to 125% of the kind's base price times the brand factor.
        // The list price is that value in the brand's currency: for example, 3485.12 TL with
        // currency 1 gives 100.00.
        const double priceTl = kind.basePrice * brand.priceFactor * m_rng.between(0.8, 1.25);
        const double listPrice = round2(priceTl / kRates[brand.currency]);
        // The purchase price is 55% to 70% of the TL price, and the weight is 80% to 120% of the
        // kind's weight.
        const double purchase = round2(priceTl * m_rng.between(0.55, 0.7));
        const double weight = round2(kind.weight * m_rng.between(0.8, 1.2));

        int campaign = 0, campaignQty = 0;
        double campaignRate = 0, campaignPrice = 0;
        const double c = m_rng.unit();
        // About 3% of products get campaign 1, a fixed price of 80% of the TL price. About 4% get
        // campaign 2, a 5% to 25% discount in steps of 5 from a quantity of 2 to 10. All others
        // carry zeros.
        if (c < 0.03) {
            campaign = 1;
            campaignPrice = round2(priceTl * 0.8);
        } else if (c < 0.07) {
            campaign = 2;
            campaignRate = 5.0 * m_rng.between(1, 5);
            campaignQty = m_rng.between(2, 10);
        }
        const bool isNew = m_rng.chance(0.03);
        const bool picture = m_rng.chance(0.7);
        const QString note = m_rng.chance(0.04) ? kNotes[m_rng.below(int(kNotes.size()))] : QString();
        // A shelf such as "C-07-11": a letter A to H, a row from 01 to 40 and a level from 01 to
        // 12.
        const QString shelf = QStringLiteral("%1-%2-%3")
                                  .arg(QChar(u'A' + m_rng.below(8)))
                                  .arg(m_rng.between(1, 40), 2, 10, QLatin1Char('0'))
                                  .arg(m_rng.between(1, 12), 2, 10, QLatin1Char('0'));
        const bool factory = m_rng.chance(0.25);
        const double points = m_rng.chance(0.1) ? double(m_rng.between(1, 10)) : 0.0;
        const bool restricted = m_rng.chance(0.05);
        const QString warning = m_rng.chance(0.01) ? kWarning : QString();
        const int critical = m_rng.between(2, 5);
        // The record date is up to 1500 days back and the price date up to 365 days back, both as
        // ISO dates.
        const QString created = m_ctx.today.addDays(-m_rng.between(0, 1500)).toString(Qt::ISODate);
        const QString priced = m_ctx.today.addDays(-m_rng.between(0, 365)).toString(Qt::ISODate);
        // The second-level code appends 02 for light commercial models and 01 for all others.
        const QString sub2 = kind.subCategory + (model.lightCommercial ? QStringLiteral("02") : QStringLiteral("01"));
        const QString search = productSearchText({code, name, oem, extraOem, previous, brand.name});

        // Column 12 gives the weight as text with a decimal comma, for example "1,25 KG". Column
        // 20 is a fixed rate of 20.
        m_product.bind(1, code).bind(2, name).bind(3, oem).bind(4, previous).bind(5, brand.name)
            .bind(6, kind.subCategory.left(2)).bind(7, kind.subCategory).bind(8, sub2)
            .bind(9, model.brand).bind(10, model.model).bind(11, brand.name)
            .bind(12, QStringLiteral("%1 KG").arg(QString::number(weight, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','))))
            .bind(13, brand.country).bind(14, kind.unit).bind(15, kind.minQuantity).bind(16, kind.carton)
            .bind(17, listPrice).bind(18, brand.currency).bind(19, purchase).bind(20, 20.0)
            .bind(21, campaign).bind(22, campaignQty).bind(23, campaignRate).bind(24, campaignPrice)
            .bind(25, isNew ? 1 : 0).bind(26, picture ? 1 : 0).bind(27, note).bind(28, shelf)
            .bind(29, factory ? 1 : 0).bind(30, factory ? kFactoryText : QString()).bind(31, points)
            .bind(32, restricted ? 1 : 0).bind(33, warning).bind(34, weight).bind(35, double(critical))
            .bind(36, group).bind(37, created).bind(38, priced).bind(39, search);
        m_product.run();
        Written written;
        written.code = code;
        // The rowid must be read right after the product insert, before the stock and OEM inserts
        // change the last inserted rowid.
        written.id = sqlite3_last_insert_rowid(m_ctx.db.handle());

        // Converted once and bound to every dependent row below.
        const QByteArray codeUtf8 = code.toUtf8();
        for (int warehouse = 1; warehouse <= 3; ++warehouse) {
            const auto [state, quantity] = writeStock(codeUtf8, warehouse, kind.carton, critical);
            written.states[size_t(warehouse - 1)] = state;
            written.quantities[size_t(warehouse - 1)] = quantity;
            // A product counts as in stock when any of its three warehouses holds a quantity above
            // zero.
            written.inStock = written.inStock || quantity > 0;
        }
        m_oem.bind(1, codeUtf8).bind(2, oem).bind(3, model.brand).run();
        if (!extraOem.isEmpty())
            m_oem.bind(1, codeUtf8).bind(2, extraOem).bind(3, model.brand).run();

        m_erpCard.bind(1, codeUtf8).bind(2, name).bind(3, oem).bind(4, kind.subCategory.left(2))
            .bind(5, kind.subCategory).bind(6, sub2).bind(7, kind.unit).bind(8, listPrice)
            .bind(9, purchase).bind(10, 20.0).bind(11, brand.currency);
        m_erpCard.run();
        // About 10% of products also get one of the ERP info texts.
        if (m_rng.chance(0.1))
            m_erpInfo.bind(1, codeUtf8).bind(2, kInfos[m_rng.below(int(kInfos.size()))]).run();

        ++m_written;
        return written;
    }

    std::pair<QString, double> writeStock(const QByteArray &code, int warehouse, int carton, int critical)
    {
        const int state = m_rng.weighted(warehouse == 1 ? m_centralWeights : m_branchWeights);
        double quantity = 0;
        // With a carton of 4, a draw of 3 and a critical quantity of 2, this gives 14. Either
        // branch always exceeds the critical quantity, while state 1 gives at most that quantity.
        if (state == 0) // in stock: more than the critical quantity, in whole cartons when packed so
            quantity = carton > 1 ? carton * m_rng.between(1, 20) + critical : m_rng.between(critical + 1, 300);
        else if (state == 1)
            quantity = m_rng.between(1, critical);
        const QString stateCode = QString::fromLatin1(kStates[size_t(state)].code);
        m_stock.bind(1, code).bind(2, warehouse).bind(3, quantity).bind(4, stateCode).run();
        return {stateCode, quantity};
    }

    void writeComplementGroups()
    {
        // The members' summary flags are set here; the triggers that would set them look products
        // up by code, and the product code index is not there during the bulk load.
        SuspendedIndexes triggers(m_ctx.db, {QStringLiteral("main.tb_tamamlayici_urundetay")});
        sqlite::Statement flag(m_ctx.db, QStringLiteral("UPDATE tb_stokozet SET TAMAMLAYICI = 1 WHERE STOK_ID = ?1"));
        sqlite::Statement group(m_ctx.db, QStringLiteral("INSERT INTO tb_tamamlayici_urun (tamamlayici_id, aciklama) VALUES (?1, ?2)"));
        sqlite::Statement member(m_ctx.db, QStringLiteral("INSERT INTO tb_tamamlayici_urundetay (tamamlayici_id, stok_kodu) VALUES (?1, ?2)"));
        int id = 0;
        for (const Kit &kit : m_kits) {
            // Group ids run from 1 in the order the kits were collected.
            group.bind(1, ++id).bind(2, kit.name).run();
            for (const QString &code : kit.members)
                member.bind(1, id).bind(2, code).run();
            for (qlonglong product : kit.ids)
                flag.bind(1, product).run();
        }
        triggers.restore();
    }

    // A collected kit: its description, and its member codes and rowids in the same order.
    struct Kit {
        QString name;
        QStringList members;
        std::vector<qlonglong> ids;
    };

    const Context &m_ctx;
    Random m_rng;
    const Catalogue &m_cat;
    sqlite::Statement m_product, m_stock, m_oem, m_summary, m_erpCard, m_erpInfo;
    // Per-brand serial counters, indexed like the catalogue's brands and starting at 0.
    std::vector<quint64> m_serials;
    std::map<QString, std::vector<int>> m_brandsByMain;
    std::vector<double> m_centralWeights, m_branchWeights;
    std::vector<Kit> m_kits;
    int m_written = 0;
    // The last equivalence group id given; 0 means none yet, and 0 on a product means no group.
    int m_lastEquivalenceGroup = 0;
};

} // namespace

void writeProducts(const Context &ctx)
{
    // Writes all products and complement groups in one pass.
    ProductWriter(ctx).run();
}

} // namespace companydb::demo

/*
 * Builds a fresh company database for every basket test, with three priced products, one customer
 * discount row and stock in the first warehouse, and offers helpers that write basket rows and
 * call the basket procedures. SetUp must run before any helper: it empties the order tables, so
 * tests can count and read back only their own orders. addLine writes a tb_sepet row the way the
 * quantity dialog does and returns its row id. scope binds the customer, writer and whole-basket
 * inputs that the basket procedures share; sepet opens ap_Sepet through it and copies out its four
 * totals. count and basketSnapshot read the tables back for assertions.
 */
#pragma once

// A small demo company database with three products of known prices for customer 1203
// (discounts 25 % and 20 % for every brand), stock in the shipping warehouse, and helpers to put
// lines into the basket and to call the basket procedures the way the client does.

#include "companydb/SearchText.h"
#include "companydb/TestFixture.h"
#include "db/Database.h"

#include <gtest/gtest.h>

namespace sepet_test {

// Also the default sender id of a Writer, the default customer of addLine, and the cari_kod of the
// discount row SetUp inserts.
inline const QString kCustomer = QStringLiteral("1203");
inline const QString kPlain = QStringLiteral("ZQB-100");    // 100 TL, VAT 20 %
inline const QString kCampaign = QStringLiteral("ZQB-200"); // 50 TL, VAT 10 %, 10 % from 5 pieces
inline const QString kNetPrice = QStringLiteral("ZQB-300"); // 100 TL, VAT 20 %, campaign net price 30

// Who writes a line: a dealer on his terminal, or a sales rep.
struct Writer {
    // Dealer lines write "H" into plasiyermi; kRep uses "E".
    QString flag = QStringLiteral("H");
    QString repCode;
    int terminal = 2;
    QString senderId = kCustomer;
};
// Default values: flag "H", no rep code, terminal 2, sender the customer.
inline const Writer kDealer{};
// Rep P01 on terminal 1, also sending as P01.
inline const Writer kRep{QStringLiteral("E"), QStringLiteral("P01"), 1, QStringLiteral("P01")};

// Filled from ap_Sepet's four out parameters in the order @BRUTTUTAR, @SATIRISK, @TOPLAMISK, @KDV;
// the payable amount is gross − totalDiscount + vat.
struct Totals {
    double gross = 0, lineDiscounts = 0, totalDiscount = 0, vat = 0;
};

class SepetFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        const db::Database &db = fx.db();
        // These tests count and read back the orders they place; the demo's own orders would mix in.
        db.exec("DELETE FROM tb_siparisdetay");
        db.exec("DELETE FROM tb_siparis");
        addProduct(kPlain, 100, 20, 0, 0, 0, 0);
        addProduct(kCampaign, 50, 10, 2, 5, 10, 0);
        addProduct(kNetPrice, 100, 20, 1, 0, 0, 30);
        // Deleting first leaves this row as the customer's only discount, so a 100 TL list price
        // becomes 100 × 0.75 × 0.80 = 60 net.
        db.exec("DELETE FROM tb_cariiskonto WHERE cari_kod = :C", {{"C", kCustomer}});
        db.exec("INSERT INTO tb_cariiskonto (cari_kod, MARKA, ORAN1, ORAN2) VALUES (:C, '', 25, 20)", {{"C", kCustomer}});
        setStock(kPlain, 100);
        setStock(kCampaign, 100);
        setStock(kNetPrice, 100);
    }

    // campaign, campaignQty, campaignRate and campaignPrice go to KAMPANYA, KAMPANYA_ADET,
    // KAMPANYA_ORAN and KAMPANYA_FIAT; the brand is always SACHS, the name is "ZQB " plus the
    // code, and ARAMA_METNI is built from code, name and brand.
    void addProduct(const QString &code, double price, double vat, int campaign, int campaignQty, double campaignRate,
                    double campaignPrice)
    {
        fx.db().exec("INSERT INTO TB_STOKSABIT (STOK_KODU, STOK_ADI, MARKA, LISTE_FIAT, DOVIZ_TIPI, KDV_ORANI, KAMPANYA,"
                     " KAMPANYA_ADET, KAMPANYA_ORAN, KAMPANYA_FIAT, ARAMA_METNI)"
                     " VALUES (:K, :AD, 'SACHS', :F, 0, :KDV, :KMP, :KADET, :KORAN, :KFIAT, :A)",
                     {{"K", code}, {"AD", "ZQB " + code}, {"F", price}, {"KDV", vat}, {"KMP", campaign},
                      {"KADET", campaignQty}, {"KORAN", campaignRate}, {"KFIAT", campaignPrice},
                      {"A", companydb::productSearchText({code, "ZQB " + code, "SACHS"})}});
    }

    // The first warehouse by SIRA, then DEPO_KODU; it is queried again on every call, not cached.
    qlonglong shippingWarehouse() const
    {
        return fx.db().scalar("SELECT DEPO_KODU FROM tb_depo ORDER BY SIRA, DEPO_KODU LIMIT 1").toLongLong();
    }

    // A positive quantity stores state 1VAR and zero or less stores 5YOK, so setStock(code, 0)
    // also marks the product as out of stock.
    void setStock(const QString &code, double quantity)
    {
        fx.db().exec("INSERT OR REPLACE INTO tb_stokdepo (STOK_KODU, DEPO_KODU, BAKIYE, STOK_DURUM) VALUES (:K, :D, :B, :S)",
                     {{"K", code}, {"D", shippingWarehouse()}, {"B", quantity},
                      {"S", quantity > 0 ? QStringLiteral("1VAR") : QStringLiteral("5YOK")}});
    }

    // The quantity dialog's insert, plus the tick.
    qlonglong addLine(const QString &code, double quantity, const Writer &w = kDealer, bool ticked = true,
                      double lineDiscount = 0, double specialPrice = 0, const QString &note = QString(),
                      const QString &customer = kCustomer)
    {
        // ticked becomes sp_onay 1 or 0; the writer fills plasiyermi, plasiyer_kodu, terminal_no
        // and kayit_id, so dealer and rep lines of one customer differ only there.
        fx.db().exec("insert into tb_sepet (cari_kodu,stok_kodu,miktar,plasiyermi,plasiyer_kodu,terminal_no,cep_isk,"
                     "kayit_id,sp_not,OZELFIYAT,sp_onay) values (:cari_kodu,:stok_kodu,:miktar,:plasiyermi,:plasiyer_kodu,"
                     ":terminal_no,:cep_isk,:kayit_id,:sp_not,:OZELFIYAT,:onay)",
                     {{"cari_kodu", customer}, {"stok_kodu", code}, {"miktar", quantity}, {"plasiyermi", w.flag},
                      {"plasiyer_kodu", w.repCode}, {"terminal_no", w.terminal}, {"cep_isk", lineDiscount},
                      {"kayit_id", w.senderId}, {"sp_not", note}, {"OZELFIYAT", specialPrice}, {"onay", ticked ? 1 : 0}});
        // SQLite's last_insert_rowid gives the row id of the insert just run on this connection.
        return fx.db().scalar("SELECT last_insert_rowid()").toLongLong();
    }

    // Static and returning sp, so callers can chain further in() and out(); whole goes to @TUMU,
    // where true takes the customer's whole basket and false takes only this writer's lines.
    static db::StoredProc &scope(db::StoredProc &sp, const Writer &w, bool whole, const QString &customer = kCustomer)
    {
        return sp.in("@CARIKOD", customer)
            .in("@PLASIYERMI", w.flag)
            .in("@PLASIYERKODU", w.repCode)
            .in("@TERMINALNO", w.terminal, db::DbType::Integer)
            .in("@TUMU", whole, db::DbType::Boolean);
    }

    db::ResultSet sepet(const Writer &w, bool whole, Totals *totals = nullptr)
    {
        db::StoredProc sp(fx.db(), "ap_Sepet");
        scope(sp, w, whole)
            .out("@BRUTTUTAR", db::DbType::Float)
            .out("@SATIRISK", db::DbType::Float)
            .out("@TOPLAMISK", db::DbType::Float)
            .out("@KDV", db::DbType::Float);
        // The out parameters are read only after open() has run the procedure.
        db::ResultSet rs = sp.open();
        if (totals)
            *totals = {sp.output("@BRUTTUTAR").toDouble(), sp.output("@SATIRISK").toDouble(),
                       sp.output("@TOPLAMISK").toDouble(), sp.output("@KDV").toDouble()};
        return rs;
    }

    // fromWhere is pasted after FROM unchanged, so a table name may carry its own WHERE clause,
    // e.g. count("tb_sepet WHERE cari_kodu = '1203'").
    int count(const QString &fromWhere) const
    {
        return fx.db().scalar("SELECT COUNT(*) FROM " + fromWhere).toInt();
    }

    // Every basket column of the customer, row by row, to compare before and after.
    QString basketSnapshot() const
    {
        // Reads every row of tb_sepet in inckeyno order, so two snapshots match only if no row was
        // added, removed or changed.
        const db::ResultSet rs = fx.db().query("SELECT * FROM tb_sepet ORDER BY inckeyno");
        QString text;
        for (int r = 0; r < rs.rowCount(); ++r) {
            for (int c = 0; c < rs.columnCount(); ++c)
                text += rs.str(r, c) + QLatin1Char('|');
            text += QLatin1Char('\n');
        }
        return text;
    }

    // Created with the fixture before SetUp runs; it holds the temporary database that every
    // helper uses.
    companydb::TemporaryCompanyDatabase fx;
};

} // namespace sepet_test

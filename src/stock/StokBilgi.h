#pragma once

#include <QDateTime>
#include <QString>

namespace db { class Database; }
struct TProgramUser;

// The product record of the order entry: prices, stock states and units of one product for the
// logged-in customer, and the customer's basket line of it. One instance lives for the whole
// run; the caller sets StokKodu (and GonderimYeri) and calls the loaders. Every loader runs one
// query on the company connection; database errors propagate as db::DbError.
class TStokBilgi {
public:
    // The connection is held by reference: a reconnect that replaces the data module's
    // connection is followed.
    TStokBilgi(const db::Database &db, const TProgramUser &user);

    QString StokKodu;          // input of the loaders
    QString StokAdi;
    double ListeFiat = 0;
    double NetFiat = 0;
    double KdvliNetFiyat = 0;
    QString StokDurum;         // first warehouse ("1VAR", "5YOK", "2KRT", "3YOL", "4SU", "3ARA", "3MAL")
    QString StokDurum1;        // second warehouse
    QString StokDurum2;        // third warehouse
    int FabrikaDurum = 0;      // factory stock state, 1 available
    int MinSiparis = 0;
    bool Yeni = false;         // not yet in the customer's basket
    int Image = 0;             // 1 when the product has a picture
    int KoliAdedi = 0;
    QString Birim;
    double SiparisMiktar = 0;  // quantity already in the basket
    double CepIsk = 0;
    int IskontoKisit = 0;
    int KayitNumarasi = 0;     // key of the basket line
    QString GonderimYeri;      // "liste" or "sepet"
    QString SatirNot;
    QString Uyari;             // to be confirmed before ordering
    double OzelFiyat = 0;
    double StokMiktar = 0;     // on hand

    // Prices and states of StokKodu for the logged-in customer (ap_StokBilgiGetir). An unknown
    // code clears every field this loader fills, so nothing of the previous product is left to
    // be ordered at its price; false then.
    bool BilgiGetir();

    // The customer's basket line of StokKodu. A line that exists, asked for from a product list
    // ("liste"), is announced to the user before the values are taken. Without a line: Yeni,
    // and the line's values are zero or empty. True when a line exists.
    bool SepetKotrol();

    // The customer's ordered quantity of StokKodu that is still pending; 0 when none.
    double SiparisKontrol(const QString &sCariKod) const;

private:
    void bilgiAlanlariniTemizle();

    const db::Database &m_db;
    const TProgramUser &m_user;
};

// Short texts about a product for the grids' hints (product grid, basket, order balances).
// Each runs one query; an empty answer gives empty text.

// "Siparis Tarihi:<date> <quantity> Adet" of pending purchase orders.
QString BekleyenAlimGetir(const db::Database &db, const QString &stokKodu);
// "Müşteri Siparişi :<quantity> Adet" of pending customer orders; sales reps only, empty for
// everyone else.
QString BekleyenMusteriSiparisGetir(const db::Database &db, const TProgramUser &user, const QString &stokKodu);
// The factory or supplier stock text.
QString TedarikciStokAciklamaGetir(const db::Database &db, const TProgramUser &user, const QString &stokKodu);
// The product's note.
QString StokNotGetir(const db::Database &db, const QString &stokKodu);

// The plain conversions of numbers and dates to text that the hints and messages use: Turkish
// decimal comma, no thousands separators, no fixed decimals ("2,5", "1250"); a date as
// "dd.MM.yyyy", with the time only when it is not midnight.
QString SayiMetni(double value);
QString TarihMetni(const QDateTime &value);

#include "SepetFixture.h"

namespace {

// Scope inputs shared by the basket procedures: customer, rep flag, rep code, terminal and the
// all-rows switch.
const QStringList kKapsam = {QStringLiteral("@CARIKOD"), QStringLiteral("@PLASIYERMI"), QStringLiteral("@PLASIYERKODU"),
                             QStringLiteral("@TERMINALNO"), QStringLiteral("@TUMU")};

db::ResultSet tekSatir(const QStringList &sutunlar, const QVariantList &degerler)
{
    db::ResultSet rs;
    rs.setColumns(sutunlar);
    rs.appendRow(degerler);
    return rs;
}

} // namespace

// Runs the registry's own procedure when it has one and herZamanYedek is false, and yedek
// otherwise. The entry is registered with the parameter names of whichever was chosen. The
// recorded names are those plus any of parametreler not already among them, so a test can check
// the inputs it expects even when the real procedure declares others. For example, real names
// {@CARIKOD,@X} with kKapsam give @CARIKOD, @X, @PLASIYERMI, @PLASIYERKODU, @TERMINALNO and @TUMU.
void SepetFixture::kaydet(db::ProcedureRegistry &r, const QString &ad, const QStringList &parametreler,
                          db::ProcedureFn yedek, bool herZamanYedek)
{
    const db::ProcedureRegistry::Entry *gercek = r.find(ad);
    const bool gercegiKullan = gercek && !herZamanYedek;
    db::ProcedureFn calisacak = gercegiKullan ? gercek->fn : std::move(yedek);
    QStringList adlar = gercegiKullan ? gercek->parameters : parametreler;
    QStringList kaydedilecek = adlar;
    for (const QString &p : parametreler)
        if (!kaydedilecek.contains(p))
            kaydedilecek << p;
    // Only inputs the call actually carries (call.has) are recorded, so a missing input never
    // shows up as an empty value.
    r.add(ad, adlar, [this, ad, kaydedilecek, calisacak](db::ProcedureCall &call) {
        Cagri c{ad, {}};
        for (const QString &p : kaydedilecek)
            if (call.has(p))
                c.girdiler[p] = call.arg(p);
        // The call is recorded before it runs, so a procedure that throws still appears in
        // cagrilar.
        cagrilar.push_back(c);
        return calisacak(call);
    });
}

void SepetFixture::SetUp()
{
    const QString klasor = temp.dir();
    db::ConnectionSettings ayarlar = companydb::connectionSettings(
        QDir(klasor).filePath(companydb::companyFileName()), QDir(klasor).filePath(companydb::erpFileName()));
    auto r = std::make_shared<db::ProcedureRegistry>(*companydb::procedureRegistry());

    // the basket's own procedures: the company database's when it has them
    kaydet(*r, QStringLiteral("ap_Sepet"), kKapsam, [this](db::ProcedureCall &call) {
        QString metin = QStringLiteral("SELECT inckeyno AS INCKEYNO, sp_onay, stok_kodu, stok_kodu AS STOK_ADI, '0' AS IMG,"
                                       " 0 AS muadil, '' AS muadil_kod, miktar, 0 AS KAMPANYA FROM tb_sepet WHERE cari_kodu=:C");
        db::Params p{{QStringLiteral("C"), call.str(QStringLiteral("@CARIKOD"))}};
        if (!call.toBool(QStringLiteral("@TUMU"))) {
            metin += QStringLiteral(" AND plasiyer_kodu=:K AND terminal_no=:T");
            p.push_back({QStringLiteral("K"), call.str(QStringLiteral("@PLASIYERKODU"))});
            p.push_back({QStringLiteral("T"), call.toInt(QStringLiteral("@TERMINALNO"))});
        }
        db::ResultSet rs = call.db().query(metin + QStringLiteral(" ORDER BY inckeyno"), p);
        // Totals come from approved rows only: gross is quantity times 10, total discount is a
        // tenth of gross, and @KDV is a fifth of what remains. Approved quantities of 2 and 3 plus
        // an unapproved 4 give 50, 5 and 9, with a line discount of 0.
        double b = 0;
        for (int i = 0; i < rs.rowCount(); ++i)
            if (rs.toBool(i, QStringLiteral("sp_onay")))
                b += rs.toDouble(i, QStringLiteral("miktar")) * 10;
        call.setOutput(QStringLiteral("@BRUTTUTAR"), b);
        call.setOutput(QStringLiteral("@SATIRISK"), 0.0);
        call.setOutput(QStringLiteral("@TOPLAMISK"), b / 10);
        call.setOutput(QStringLiteral("@KDV"), (b - b / 10) / 5);
        return rs;
    }, false);
    // ap_Sepet with totals fixed by the test, around whichever ap_Sepet gives the rows
    {
        // Wraps whichever ap_Sepet kaydet just registered, so recording and rows still come from
        // it. The entry exists because kaydet added it on the line before, and its function is
        // taken by value before the new add.
        const db::ProcedureRegistry::Entry *e = r->find(QStringLiteral("ap_Sepet"));
        db::ProcedureFn satirlar = e->fn;
        r->add(e->name, e->parameters, [this, satirlar](db::ProcedureCall &call) {
            db::ResultSet rs = satirlar(call);
            // The fixed totals overwrite the outputs after the inner procedure has set its own.
            if (sabitToplamlar) {
                call.setOutput(QStringLiteral("@BRUTTUTAR"), brut);
                call.setOutput(QStringLiteral("@SATIRISK"), satirIsk);
                call.setOutput(QStringLiteral("@TOPLAMISK"), toplamIsk);
                call.setOutput(QStringLiteral("@KDV"), kdv);
            }
            return rs;
        });
    }
    // Same scope rule as ap_Sepet: all of the customer's rows, or only those of this rep and
    // terminal.
    kaydet(*r, QStringLiteral("ap_SepetDelete"), kKapsam, [](db::ProcedureCall &call) {
        QString metin = QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C");
        db::Params p{{QStringLiteral("C"), call.str(QStringLiteral("@CARIKOD"))}};
        if (!call.toBool(QStringLiteral("@TUMU"))) {
            metin += QStringLiteral(" AND plasiyer_kodu=:K AND terminal_no=:T");
            p.push_back({QStringLiteral("K"), call.str(QStringLiteral("@PLASIYERKODU"))});
            p.push_back({QStringLiteral("T"), call.toInt(QStringLiteral("@TERMINALNO"))});
        }
        call.db().exec(metin, p);
        return db::ResultSet();
    }, false);
    // Deletes a single row by its key.
    kaydet(*r, QStringLiteral("ap_SepetDeleteID"), {QStringLiteral("@KEY")}, [](db::ProcedureCall &call) {
        call.db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE inckeyno=:K"), {{QStringLiteral("K"), call.toInt(QStringLiteral("@KEY"))}});
        return db::ResultSet();
    }, false);

    // the order path, scripted
    kaydet(*r, QStringLiteral("ap_OdemeyeYonlendir"),
           {QStringLiteral("@CARIKOD"), QStringLiteral("@TUTAR"), QStringLiteral("@NAKLIYE"), QStringLiteral("@PLASIYERMI")},
           [this](db::ProcedureCall &) {
               // Always scripted: one row saying whether to route to payment and with what amount,
               // read from the fields when the call is made.
               return tekSatir({QStringLiteral("YONLENDIR"), QStringLiteral("TUTAR")}, {odemeyeYonlendir ? 1 : 0, odemeTutari});
           }, true);
    kaydet(*r, QStringLiteral("ap_SiparisEksikListesi"), kKapsam + QStringList{QStringLiteral("@DEPOKODU")}, [this](db::ProcedureCall &) {
        // A non-empty SQLSTATE makes the list fail with a DbError carrying that state.
        if (!eksikListeHataDurumu.isEmpty())
            throw db::DbError(QStringLiteral("eksik listesi okunamadı"), eksikListeHataDurumu);
        db::ResultSet rs;
        rs.setColumns({QStringLiteral("STOK_KODU"), QStringLiteral("STOK_ADI"), QStringLiteral("MARKA"), QStringLiteral("EKSIKMIKTAR")});
        for (const QVariantList &s : eksikSatirlar)
            rs.appendRow(s);
        return rs;
    }, true);
    kaydet(*r, QStringLiteral("ap_SiparisEksikSilGuncelle"), kKapsam + QStringList{QStringLiteral("@DEPOKODU")}, [this](db::ProcedureCall &call) {
        // The side effect runs before the error check, so a test can make the cancelling change
        // the database and still fail.
        if (eksikSilEtki)
            eksikSilEtki(call.db());
        if (eksikSilHata)
            throw db::DbError(QStringLiteral("eksik satırlar silinemedi"));
        return db::ResultSet();
    }, true);
    kaydet(*r, QStringLiteral("ap_SiparisKaydetDepo"),
           kKapsam + QStringList{QStringLiteral("@SIPARISNOT"), QStringLiteral("@SEVKTIPI"), QStringLiteral("@SEVKFIRMA"),
                                 QStringLiteral("@NAKLIYE"), QStringLiteral("@SUBEKODU"), QStringLiteral("@DEPOKODU"),
                                 QStringLiteral("@MESAJ"), QStringLiteral("@GONDERENID")},
           [this](db::ProcedureCall &call) {
               // On success it removes only the customer's approved rows, as a recorded order
               // would, and leaves unapproved ones. It returns kaydetMesaj in @MESAJ.
               if (kaydetHata)
                   throw db::DbError(QStringLiteral("sipariş yazılamadı"), kaydetHataDurumu);
               call.db().exec(QStringLiteral("DELETE FROM tb_sepet WHERE cari_kodu=:C AND sp_onay=1"),
                              {{QStringLiteral("C"), call.str(QStringLiteral("@CARIKOD"))}});
               call.setOutput(QStringLiteral("@MESAJ"), kaydetMesaj);
               return db::ResultSet();
           }, true);
    kaydet(*r, QStringLiteral("ap_OdemeIstekKaydet"),
           kKapsam + QStringList{QStringLiteral("@SIPARISNOT"), QStringLiteral("@SEVKTIPI"), QStringLiteral("@SEVKFIRMA"),
                                 QStringLiteral("@GONDERENID"), QStringLiteral("@NAKLIYE"), QStringLiteral("@SUBEKODU"),
                                 QStringLiteral("@DEPOKODU"), QStringLiteral("@TUTAR"), QStringLiteral("@ODEMENO")},
           [this](db::ProcedureCall &call) {
               // When refused, nothing is written and no payment number is returned.
               if (odemeHata)
                   throw db::DbError(QStringLiteral("Ödeme tutarı farklı; ödeme isteği kaydedilmedi."));
               call.setOutput(QStringLiteral("@ODEMENO"), odemeNo);
               return db::ResultSet();
           }, true);
    kaydet(*r, QStringLiteral("ap_CariSepetSevkTipiGetir"), {QStringLiteral("@CARIKOD"), QStringLiteral("@TIP")},
           [this](db::ProcedureCall &) {
               // Each entry of sevkTipleri must hold at least three strings, because three are
               // read by index.
               db::ResultSet rs;
               rs.setColumns({QStringLiteral("SEVK_TIPI"), QStringLiteral("SEVK_ACIKLAMA"), QStringLiteral("SEVK_DETAY")});
               for (const QStringList &s : sevkTipleri)
                   rs.appendRow({s[0], s[1], s[2]});
               return rs;
           }, true);

    // Attached before open, so the connection runs procedures through these wrappers.
    ayarlar.procedures = r;
    db = db::Database::open(ayarlar);
    // IF NOT EXISTS keeps a tb_sepet the company database already has. sp_onay defaults to 1,
    // while satirEkle defaults to writing 0.
    db.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS tb_sepet (inckeyno INTEGER PRIMARY KEY, cari_kodu TEXT NOT NULL,"
                           " stok_kodu TEXT NOT NULL, miktar REAL NOT NULL DEFAULT 0, plasiyermi TEXT DEFAULT 'H',"
                           " plasiyer_kodu TEXT DEFAULT '', terminal_no INTEGER DEFAULT 0, cep_isk REAL DEFAULT 0,"
                           " kayit_id TEXT DEFAULT '', sp_not TEXT DEFAULT '', OZELFIYAT REAL DEFAULT 0,"
                           " sp_onay INTEGER NOT NULL DEFAULT 1, kayit_zamani TEXT)"));
    // At most five codes, in code order, and fewer when the demo table holds fewer.
    const db::ResultSet kodlar = db.query(QStringLiteral("SELECT STOK_KODU FROM TBLSTSABIT ORDER BY STOK_KODU LIMIT 5"));
    for (int i = 0; i < kodlar.rowCount(); ++i)
        urunler << kodlar.str(i, 0);
    // Every test starts as dealer 1203 on terminal 2 until it calls plasiyerOl.
    bayiOl();
}

void SepetFixture::bayiOl()
{
    // The user is reset first, so fields set by an earlier role switch such as PlasiyerKodu don't
    // carry over.
    user = TProgramUser{};
    user.KullaniciTipi = 0;
    user.CariKodu = QStringLiteral("1203");
    user.Plasiyermi = QStringLiteral("H");
    user.TerninalNo = 2;
    user.SiparisGecebilme = true;
}

void SepetFixture::plasiyerOl()
{
    // Same customer as the dealer, now acting as rep P01 on terminal 7 with KullaniciTipi 1.
    user = TProgramUser{};
    user.KullaniciTipi = 1;
    user.CariKodu = QStringLiteral("1203");
    user.PlasiyerKodu = QStringLiteral("P01");
    user.Plasiyermi = QStringLiteral("E");
    user.TerninalNo = 7;
    user.SiparisGecebilme = true;
}

qlonglong SepetFixture::satirEkle(const QString &stokKodu, double miktar, const QString &plasiyermi,
                                  const QString &plasiyerKodu, int terminal, bool onay)
{
    // kayit_id is the rep code, or the customer code when no rep code is given.
    db.exec(QStringLiteral("INSERT INTO tb_sepet (cari_kodu, stok_kodu, miktar, plasiyermi, plasiyer_kodu, terminal_no,"
                           " cep_isk, kayit_id, sp_not, OZELFIYAT, sp_onay) VALUES (:C, :S, :M, :PM, :PK, :T, 0, :K, '', 0, :O)"),
            {{QStringLiteral("C"), user.CariKodu}, {QStringLiteral("S"), stokKodu}, {QStringLiteral("M"), miktar},
             {QStringLiteral("PM"), plasiyermi}, {QStringLiteral("PK"), plasiyerKodu}, {QStringLiteral("T"), terminal},
             {QStringLiteral("K"), plasiyerKodu.isEmpty() ? user.CariKodu : plasiyerKodu}, {QStringLiteral("O"), onay ? 1 : 0}});
    // The new key is read as the highest inckeyno, which holds as long as nothing else inserts
    // between the two statements.
    return db.scalar(QStringLiteral("SELECT MAX(inckeyno) FROM tb_sepet")).toLongLong();
}

int SepetFixture::satirSayisi() const
{
    // Counts all of the current customer's rows, whatever rep or terminal wrote them.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM tb_sepet WHERE cari_kodu=:C"), {{QStringLiteral("C"), user.CariKodu}}).toInt();
}

// Names are matched without regard to case, and the matches keep their call order.
std::vector<SepetFixture::Cagri> SepetFixture::cagrilarinAdi(const QString &ad) const
{
    std::vector<Cagri> v;
    for (const Cagri &c : cagrilar)
        if (c.ad.compare(ad, Qt::CaseInsensitive) == 0)
            v.push_back(c);
    return v;
}

QStringList SepetFixture::mesajlar() const
{
    // Texts of the messages the recording seam captured, in the order they were shown.
    QStringList m;
    for (const auto &s : seam.shown)
        m << s.text;
    return m;
}

// The demo's payment and returns pages and the settings that point the demo database at them.
#include "companydb/DemoWebPages.h"

#include "companydb/CompanyDatabase.h"
#include "db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

// The resource initialiser of a static library must be called by name, outside any namespace.
static void initDemoPictures()
{
    Q_INIT_RESOURCE(demo_resimler);
}

namespace companydb {

namespace {

// This style sheet goes into the style element of every page through placeholder %2 of sayfa.
const char kStil[] = R"(
body { margin: 0; font-family: "DejaVu Sans", Tahoma, sans-serif; background: #EEF2F8; color: #2B3A55; }
header { background: linear-gradient(90deg, #1E3A66, #2E6DB4); color: #fff; padding: 14px 28px; font-size: 20px; font-weight: bold; }
header span { float: right; font-size: 12px; background: #E0A526; color: #2B3A55; padding: 3px 8px; border-radius: 4px; }
main { display: flex; justify-content: center; padding: 28px; }
section { background: #fff; border-radius: 10px; box-shadow: 0 2px 10px rgba(30,58,102,.15); padding: 22px 30px; width: 520px; }
h1 { font-size: 22px; margin: 0 0 6px; }
.no { margin: 0 0 18px; color: #4A5A78; }
.no b { color: #1E3A66; font-size: 18px; }
label { display: block; font-size: 13px; margin-bottom: 12px; }
input, select, textarea { font-family: inherit; display: block; width: 100%; box-sizing: border-box; margin-top: 4px; padding: 8px; border: 1px solid #B8C4D8; border-radius: 5px; font-size: 14px; }
.satir { display: flex; gap: 14px; } .satir label { flex: 1; }
button { font-family: inherit; background: #2E7D32; color: #fff; border: 0; border-radius: 5px; padding: 10px 18px; font-size: 15px; font-weight: bold; cursor: pointer; }
#sonuc { color: #B23B3B; font-weight: bold; }
)";

// Wraps a body in the common page: %1 is the title and appears twice (in the title element and the
// header), %2 is the style sheet, %3 the body and %4 the extra script. The script's yaz(id, key)
// puts a query-string value, or '-' when it is absent, into an element's text. The submit handler
// stops the form from being sent and writes the demo notice into #sonuc, so every body passed in
// needs a form and an element with id sonuc.
QString sayfa(const QString &baslik, const QString &govde, const QString &betik)
{
    // All four values go in through one multi-argument arg call, which does not rescan inserted
    // text, so the % signs of the style sheet (such as 100%) are not read as placeholders.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"tr\"><head><meta charset=\"utf-8\"><title>%1</title><style>%2</style>"
                          "</head>\n<body><header>Lurda Otomotiv &middot; %1<span>DEMO</span></header>\n<main><section>%3"
                          "</section></main>\n<script>\nvar q = new URLSearchParams(location.search);\n"
                          "function yaz(id, anahtar) { document.getElementById(id).textContent = q.get(anahtar) || '-'; }\n%4\n"
                          "document.querySelector('form').addEventListener('submit', function (e) {\n"
                          "  e.preventDefault();\n"
                          "  document.getElementById('sonuc').textContent = 'Bu bir demo sayfasıdır: işlem yapılmadı.';\n"
                          "});\n</script></body></html>\n")
        .arg(baslik, QString::fromUtf8(kStil), govde, betik);
}

// This is the card payment page, and its script shows the SiparisOnNo query value in the heading.
QString odemeSayfasi()
{
    return sayfa(QStringLiteral("Sanal Pos"),
                 QStringLiteral("<h1>Kredi Kartı ile Ödeme</h1><p class=\"no\">Ödeme İsteği No: <b id=\"no\"></b></p><form>"
                                "<label>Kart Üzerindeki İsim<input autocomplete=\"off\"></label>"
                                "<label>Kart Numarası<input placeholder=\"0000 0000 0000 0000\" autocomplete=\"off\"></label>"
                                "<div class=\"satir\"><label>Son Kullanma<input placeholder=\"AA/YY\"></label>"
                                "<label>CVV<input placeholder=\"000\" autocomplete=\"off\"></label></div>"
                                "<div class=\"satir\"><label>Tutar (TL)<input placeholder=\"0,00\"></label>"
                                "<label>Taksit<select><option>Peşin</option><option>3 Taksit</option><option>6 Taksit</option>"
                                "<option>9 Taksit</option></select></label></div>"
                                "<button type=\"submit\">Ödemeyi Tamamla</button> <span id=\"sonuc\"></span></form>"),
                 QStringLiteral("yaz('no', 'SiparisOnNo');"));
}

// This second payment page shows the CariKod and KullId query values.
QString ikinciOdemeSayfasi()
{
    return sayfa(QStringLiteral("Sanal Pos 2"),
                 QStringLiteral("<h1>Pernakolu Ödeme Sistemi</h1><p class=\"no\">Cari Kod: <b id=\"cari\"></b> &nbsp; "
                                "Kullanıcı: <b id=\"kull\"></b></p><form>"
                                "<label>Tutar (TL)<input placeholder=\"0,00\"></label>"
                                "<label>Kart Numarası<input placeholder=\"0000 0000 0000 0000\" autocomplete=\"off\"></label>"
                                "<button type=\"submit\">Öde</button> <span id=\"sonuc\"></span></form>"),
                 QStringLiteral("yaz('cari', 'CariKod'); yaz('kull', 'KullId');"));
}

// This returns page shows the iadegirisid query value, and its quantity field starts at 1.
QString iadeSayfasi()
{
    return sayfa(QStringLiteral("İade"),
                 QStringLiteral("<h1>İade Talebi</h1><p class=\"no\">İade Giriş No: <b id=\"no\"></b></p><form>"
                                "<div class=\"satir\"><label>Stok Kodu<input></label><label>Miktar<input value=\"1\"></label></div>"
                                "<label>Fatura No<input></label>"
                                "<label>İade Nedeni<select><option>Hatalı ürün</option><option>Yanlış sipariş</option>"
                                "<option>Hasarlı teslimat</option></select></label>"
                                "<label>Açıklama<textarea rows=\"3\"></textarea></label>"
                                "<button type=\"submit\">İade Talebini Gönder</button> <span id=\"sonuc\"></span></form>"),
                 QStringLiteral("yaz('no', 'iadegirisid');"));
}

// Writes one page under the folder and creates any missing parent folders; mkpath also succeeds
// when they already exist. Truncate replaces a page left by an earlier run. Either failure throws
// DbError naming the path.
void yaz(const QDir &klasor, const QString &yol, const QString &icerik)
{
    const QString dosyaYolu = klasor.filePath(yol);
    if (!QDir().mkpath(QFileInfo(dosyaYolu).path()))
        throw db::DbError(QStringLiteral("Klasör oluşturulamadı: %1").arg(QFileInfo(dosyaYolu).path()));
    QFile dosya(dosyaYolu);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) || dosya.write(icerik.toUtf8()) < 0)
        throw db::DbError(QStringLiteral("Demo sayfası yazılamadı: %1").arg(dosyaYolu));
}

// Returns the bytes of the announcement picture embedded in the resources. The resource is
// registered first, and a missing resource throws DbError.
QByteArray duyuruResmi()
{
    initDemoPictures();
    QFile resim(QStringLiteral(":/companydb/demo/sanalpos_duyuru.png"));
    if (!resim.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("Sanal pos duyuru resmi bulunamadı"));
    return resim.readAll();
}

// The base address of a demo web application. A file page is HTML only by its name, so the page
// path that the client appends (e.g. "Home/IndexNewLite?SiparisOnNo=5") goes into the page's
// query as "yol"; the values after it stay keys of their own.
QString tabanAdres(const QDir &klasor, const QString &sayfa)
{
    // FullyEncoded percent-encodes spaces and non-ASCII letters of the folder path, so the stored
    // address stays a single valid URL.
    return QUrl::fromLocalFile(klasor.filePath(sayfa)).toString(QUrl::FullyEncoded) + QStringLiteral("?yol=");
}

} // namespace

// Writes the three pages under dir/web, then points the settings of the database in dir at them
// within one transaction. Returns the absolute path of the web folder.
QString writeDemoWebPages(const QString &dir)
{
    // The absolute path keeps the stored file URLs independent of the working directory.
    const QDir web(QDir(QDir(dir).absolutePath()).filePath(QStringLiteral("web")));
    yaz(web, QStringLiteral("pos/odeme.html"), odemeSayfasi());
    yaz(web, QStringLiteral("pos2/odeme.html"), ikinciOdemeSayfasi());
    yaz(web, QStringLiteral("iade/iade.html"), iadeSayfasi());

    // The pages are written first, so a file error throws before any setting changes.
    const db::Database db = openFolder(dir);
    db::Transaction islem(db);
    // There is no WHERE clause, so every row of tb_ayarlar is updated. The returns page is stored
    // as a plain file URL, without the ?yol= suffix that the payment addresses get.
    db.exec(QStringLiteral("UPDATE tb_ayarlar SET SANALPOS_ISACTIVE=1, SANALPOS_WEB_ADRESYENI=:POS, IADE_AKTIF=1,"
                           " IADEURL=:IADE, POS_IMAGE=:RESIM"),
            {{QStringLiteral("POS"), tabanAdres(web, QStringLiteral("pos/odeme.html"))},
             {QStringLiteral("IADE"), QUrl::fromLocalFile(web.filePath(QStringLiteral("iade/iade.html"))).toString(QUrl::FullyEncoded)},
             {QStringLiteral("RESIM"), duyuruResmi()}});
    // Deleting before inserting leaves exactly one row for this system however often the pages are
    // written.
    db.exec(QStringLiteral("DELETE FROM tb_snlps_DigerOdemeSistemleri WHERE SISTEM_ADI='PERNAKOLU'"));
    db.exec(QStringLiteral("INSERT INTO tb_snlps_DigerOdemeSistemleri (SISTEM_ADI, URL, ISAKTIF) VALUES ('PERNAKOLU', :URL, 1)"),
            {{QStringLiteral("URL"), tabanAdres(web, QStringLiteral("pos2/odeme.html"))}});
    // This is reached only when every statement above succeeded; a throw leaves the transaction
    // uncommitted.
    islem.commit();
    return web.absolutePath();
}

} // namespace companydb

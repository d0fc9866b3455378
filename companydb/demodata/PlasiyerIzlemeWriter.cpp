#include "Writers.h"

#include <QStringList>

#include <climits>

namespace companydb::demo {

namespace {

struct Bildirim {
    const char *baslik;
    const char *aciklama;
    int basGeri;   // starts this many days before today; negative: in the future
    int bitIleri;  // ends this many days after today; INT_MIN: open
    bool aktif;
};

constexpr int kAcik = INT_MIN;

// Active and open-ended ones, one that runs for a few weeks, one that starts later, one that
// ended and one withdrawn: the panel lists the first kinds only.
const Bildirim kBildirimler[] = {
    {"Yıl sonu kampanyası", "31 Aralık'a kadar fren ve debriyaj gruplarında ek %5 iskonto uygulanır. "
                            "Kampanya fiyatları ürün listesinde kampanya rengiyle görünür; siparişte ayrıca belirtmeye gerek yoktur.",
     10, 25, true},
    {"Depo sayımı", "Yılbaşı sayımı nedeniyle 2 Ocak günü sevkiyat yapılmayacaktır. O güne düşen acil siparişleri "
                    "bir gün önce onaya gönderiniz.",
     4, kAcik, true},
    {"Yeni tahsilat formu", "Ziyaret ve tahsilat formunda taksitli kredi kartı seçeneği eklendi. "
                            "Taksit sayısını açıklama alanına yazınız.",
     30, kAcik, true},
    {"Vade hatırlatması", "Vadesi 60 günü geçen müşterilere yeni sipariş açmadan önce muhasebe onayı alınız.", 60, kAcik, true},
    {"Ocak fiyat listesi", "Yeni yıl fiyat listesi 1 Ocak'ta yürürlüğe girecektir.", -20, kAcik, true},
    {"Kasım prim ödemeleri", "Kasım ayı primleri hesaplarınıza aktarılmıştır.", 40, -5, true},
    {"Eski katalog", "Basılı katalogların dağıtımı durduruldu.", 90, kAcik, false},
};

// What a dealer types into the search, in the form the client logs it.
const std::vector<QString> kAramalar = {
    QStringLiteral("[Hızlı Arama]->{fren balatası} "),
    QStringLiteral("[Hızlı Arama]->{yağ filtresi} "),
    QStringLiteral("[Hızlı Arama]->{debriyaj seti} "),
    QStringLiteral("[Hızlı Arama]->{amortisör} [Araç Marka]->{RENAULT} "),
    QStringLiteral("[Hızlı Arama]->{triger} [Araç Marka]->{FIAT} [Araç Model]->{DOBLO} "),
    QStringLiteral("[Hızlı Arama]->{rulman} [Stok Durumu]->{Stokta Var} "),
    QStringLiteral("[Hızlı Arama]->{hava filtresi} [Kampanya]->{x} "),
    QStringLiteral("[Yeni]->{x} "),
    QStringLiteral("[Orjinal Kodu]->{7701208265} "),
    QStringLiteral("[Hızlı Arama]->{radyatör} [Tedarikçi]->{BOSCH} "),
    QStringLiteral("[Hızlı Arama]->{silecek} "),
    QStringLiteral("[Grup Kodu]->{FREN} "),
};

QString gunTarihi(const QDate &gun) { return gun.toString(Qt::ISODate); }

} // namespace

// The notices to the reps, and the product searches of every customer's installations (and a
// few of the reps' own) over the last six weeks, the latest this morning before the demo's clock.
void writeRepWatchData(const Context &ctx)
{
    for (const Bildirim &b : kBildirimler) {
        insertRow(ctx.db, QStringLiteral("tb_plasiyerbildirim"),
                  {{QStringLiteral("BASLIK"), QString::fromUtf8(b.baslik)},
                   {QStringLiteral("ACIKLAMA"), QString::fromUtf8(b.aciklama)},
                   {QStringLiteral("BASLANGIC"), gunTarihi(ctx.today.addDays(-b.basGeri))},
                   {QStringLiteral("BITIS"), b.bitIleri == kAcik ? QVariant() : QVariant(gunTarihi(ctx.today.addDays(b.bitIleri)))},
                   {QStringLiteral("AKTIF"), b.aktif ? 1 : 0}});
    }

    std::vector<std::pair<QString, int>> kurulumlar; // customer, terminal
    {
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT cari_kod, terminal_no FROM main.tb_terminal WHERE cari_kod <> ''"
                                                      " ORDER BY cari_kod, terminal_no"));
        while (list.step())
            kurulumlar.emplace_back(list.columnText(0), int(list.columnInt(1)));
    }
    {
        sqlite::Statement list(ctx.db, QStringLiteral("SELECT plasiyer_kodu FROM main.tb_plasiyer WHERE kullanici_tipi = 1"
                                                      " ORDER BY plasiyer_kodu"));
        while (list.step())
            kurulumlar.emplace_back(list.columnText(0), 1);
    }
    Random rng = streamFor(ctx.options, 31);
    sqlite::Statement arama(ctx.db, QStringLiteral("INSERT INTO main.TB_ARAMA (KULLID, TERMINALNO, KISIT1, SONUC, AKTIFSURE, TARIH)"
                                                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6)"));
    for (const auto &[kod, terminal] : kurulumlar) {
        const int gunSayisi = rng.between(2, 6);
        for (int g = 0; g < gunSayisi; ++g) {
            // Every other installation searched this morning; the others on some of the last 42 days.
            const int geri = g == 0 && rng.chance(0.5) ? 0 : rng.between(1, 42);
            const QDate gun = ctx.today.addDays(-geri);
            int dakika = geri == 0 ? rng.between(7 * 60 + 30, 8 * 60 + 40) : rng.between(8 * 60, 17 * 60);
            int aktif = 0;
            for (int i = rng.between(1, 4); i > 0; --i) {
                const QDateTime zaman = QDateTime(gun, QTime(0, 0)).addSecs(qint64(dakika) * 60 + rng.between(0, 59));
                arama.bind(1, kod)
                    .bind(2, terminal)
                    .bind(3, rng.pick(kAramalar))
                    .bind(4, rng.chance(0.15) ? 0 : rng.between(1, 180))
                    .bind(5, aktif)
                    .bind(6, zaman.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                    .run();
                const int ara = rng.between(1, 9);
                dakika += ara;
                aktif += std::max(1, ara - rng.between(0, 2));
            }
        }
    }
}

} // namespace companydb::demo

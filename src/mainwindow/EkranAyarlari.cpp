/*
 * Keeps four name-keyed tables (visibility, enabled state, caption, date), filled by the setters,
 * and pushes their values onto Qt objects found by object name. The lookup helper turns a missing
 * key into an empty optional, so a name nobody decided differs from false or an empty caption. The
 * whole-root uygula() gathers every name kept in any table and runs the per-name overload once for
 * each. That overload finds all matching objects under the root and sets only the kinds that have
 * a value. VarsayilanTarihler gives the per-day default dates for date boxes.
 */
#include "EkranAyarlari.h"

#include <QAbstractButton>
#include <QAction>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>
#include <QWidget>

// QHash::insert replaces an earlier value under the same name, so the last call for a name wins.
void EkranAyarlari::setGorunur(const QString &ad, bool gorunur) { m_gorunur.insert(ad, gorunur); }
void EkranAyarlari::setBaslik(const QString &ad, const QString &baslik) { m_baslik.insert(ad, baslik); }
void EkranAyarlari::setTarih(const QString &ad, const QDate &tarih) { m_tarih.insert(ad, tarih); }
void EkranAyarlari::setEtkin(const QString &ad, bool etkin) { m_etkin.insert(ad, etkin); }

// Shared lookup for the four getters: a single constFind, and nullopt when the name was never set,
// which is what lets kolonGorunur fall back to the design value.
template <typename T>
static std::optional<T> bul(const QHash<QString, T> &hash, const QString &ad)
{
    const auto it = hash.constFind(ad);
    if (it == hash.constEnd())
        return std::nullopt;
    return *it;
}

std::optional<bool> EkranAyarlari::gorunur(const QString &ad) const { return bul(m_gorunur, ad); }
std::optional<bool> EkranAyarlari::etkin(const QString &ad) const { return bul(m_etkin, ad); }
std::optional<QString> EkranAyarlari::baslik(const QString &ad) const { return bul(m_baslik, ad); }
std::optional<QDate> EkranAyarlari::tarih(const QString &ad) const { return bul(m_tarih, ad); }

namespace {

// findChildren searches recursively, so every descendant with the name matches, not only direct
// children. It never includes the object it is called on, so the root is added in front when it
// carries the name itself.
QList<QObject *> adliNesneler(QObject *kok, const QString &ad)
{
    QList<QObject *> bulunan = kok->findChildren<QObject *>(ad);
    if (kok->objectName() == ad)
        bulunan.prepend(kok);
    return bulunan;
}

// The page control that holds the widget as one of its pages, if any.
QTabWidget *sayfaKontrolu(QWidget *widget)
{
    // A QTabWidget holds its pages in an internal stack, so a page's parent is that stack and the
    // tab widget is the grandparent. indexOf confirms the widget really is one of its pages and
    // not some other child.
    QWidget *yigin = widget->parentWidget();
    auto *kontrol = yigin ? qobject_cast<QTabWidget *>(yigin->parentWidget()) : nullptr;
    return kontrol && kontrol->indexOf(widget) >= 0 ? kontrol : nullptr;
}

void gorunurlukVer(QObject *nesne, bool gorunur)
{
    if (auto *widget = qobject_cast<QWidget *>(nesne)) {
        // A page is shown or hidden with its tab.
        if (QTabWidget *kontrol = sayfaKontrolu(widget))
            kontrol->setTabVisible(kontrol->indexOf(widget), gorunur);
        else
            widget->setVisible(gorunur);
    }
    else if (auto *action = qobject_cast<QAction *>(nesne))
        action->setVisible(gorunur);
}

void etkinlikVer(QObject *nesne, bool etkin)
{
    if (auto *widget = qobject_cast<QWidget *>(nesne))
        widget->setEnabled(etkin);
    else if (auto *action = qobject_cast<QAction *>(nesne))
        action->setEnabled(etkin);
}

// Objects of any other type keep their text. A QToolButton or QPushButton matches the first branch
// through QAbstractButton.
void baslikVer(QObject *nesne, const QString &baslik)
{
    if (auto *button = qobject_cast<QAbstractButton *>(nesne))
        button->setText(baslik);
    else if (auto *label = qobject_cast<QLabel *>(nesne))
        label->setText(baslik);
    else if (auto *group = qobject_cast<QGroupBox *>(nesne))
        group->setTitle(baslik);
    else if (auto *action = qobject_cast<QAction *>(nesne))
        action->setText(baslik);
}

} // namespace

void EkranAyarlari::uygula(QObject *kok) const
{
    // The set removes duplicates, so a name kept in several tables is handled once, and the
    // per-name overload then applies all of its kinds together.
    QSet<QString> adlar;
    for (const QString &ad : m_gorunur.keys())
        adlar.insert(ad);
    for (const QString &ad : m_etkin.keys())
        adlar.insert(ad);
    for (const QString &ad : m_baslik.keys())
        adlar.insert(ad);
    for (const QString &ad : m_tarih.keys())
        adlar.insert(ad);
    for (const QString &ad : adlar)
        uygula(kok, ad);
}

void EkranAyarlari::uygula(QObject *kok, const QString &ad) const
{
    const QList<QObject *> nesneler = adliNesneler(kok, ad);
    // A name whose widget does not exist yet is left stored; it takes effect when the later work
    // area calls uygula on itself.
    if (nesneler.isEmpty())
        return;
    const std::optional<bool> g = gorunur(ad);
    const std::optional<bool> e = etkin(ad);
    const std::optional<QString> b = baslik(ad);
    const std::optional<QDate> t = tarih(ad);
    // Each object gets its caption, date, enabled state and visibility in that order. A date
    // reaches only QDateEdit objects; other types ignore it.
    for (QObject *nesne : nesneler) {
        if (b)
            baslikVer(nesne, *b);
        if (t) {
            if (auto *edit = qobject_cast<QDateEdit *>(nesne))
                edit->setDate(*t);
        }
        if (e)
            etkinlikVer(nesne, *e);
        if (g)
            gorunurlukVer(nesne, *g);
    }
}

// Analysis and query ranges run from the year's start to its end, the order range dtSipBas starts
// a year earlier, and the POS, collection and analysis pages start on the day itself. For a day in
// year Y, dtSipBas gets 1 January of Y−1 and dtSipBit 31 December of Y.
QList<QPair<QString, QDate>> VarsayilanTarihler(const QDate &bugun)
{
    const QDate yilBasi(bugun.year(), 1, 1);
    const QDate yilSonu(bugun.year(), 12, 31);
    return {
        {QStringLiteral("dtSipBas"), QDate(bugun.year() - 1, 1, 1)},
        {QStringLiteral("dtSipBit"), yilSonu},
        {QStringLiteral("dtPlsPrimBas"), yilBasi},
        {QStringLiteral("dtPlsPrimBit"), yilSonu},
        {QStringLiteral("dtTumPlsPrimBas"), yilBasi},
        {QStringLiteral("dtTumPlsPrimBit"), yilSonu},
        {QStringLiteral("dtSorguBas"), yilBasi},
        {QStringLiteral("dtSorguBit"), yilSonu},
        {QStringLiteral("dtsPlsSanalPOSBas"), bugun},
        {QStringLiteral("dtsPlsSanalPOSBit"), bugun},
        {QStringLiteral("dtTahsilatBas"), bugun},
        {QStringLiteral("dtTahsilatBit"), bugun},
        {QStringLiteral("dtBaslangic"), bugun},
        {QStringLiteral("dtBitis"), bugun},
        {QStringLiteral("dtPAnalizIlk"), bugun},
        {QStringLiteral("dtPAnalizSon"), bugun},
    };
}

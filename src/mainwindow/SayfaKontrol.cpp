/*
 * Wraps QTabWidget so pages are handled by widget and tab changes become paired hide and show
 * signals. gecis keeps the shown page in a guarded pointer and emits sayfaGizlendi for the old
 * page before sayfaGosterildi for the new one, emitting neither when the page is unchanged. Each
 * page starts with a vertical layout holding a centred label, found again by a fixed object name,
 * which icerikYerlestir replaces with the content.
 */
#include "SayfaKontrol.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {
const char *const kYerTutucuAdi = "yerTutucu";
}

SayfaKontrol::SayfaKontrol(const QString &objectName, QWidget *parent) : QTabWidget(parent)
{
    setObjectName(objectName);
    setDocumentMode(true);
    // With no current tab the index is −1 and widget() returns nullptr, so only the hide signal of
    // the old page is emitted.
    connect(this, &QTabWidget::currentChanged, this, [this](int index) { gecis(widget(index)); });
}

QWidget *SayfaKontrol::sayfaEkle(const QString &objectName, const QString &caption)
{
    auto *sayfa = new QWidget(this);
    sayfa->setObjectName(objectName);
    auto *layout = new QVBoxLayout(sayfa);
    layout->setContentsMargins(6, 6, 6, 6);
    auto *yer = new QLabel(caption.isEmpty() ? objectName : caption, sayfa);
    yer->setObjectName(QString::fromLatin1(kYerTutucuAdi));
    yer->setAlignment(Qt::AlignCenter);
    layout->addWidget(yer);
    // Read before addTab, which raises the count.
    const bool ilkSayfa = count() == 0;
    addTab(sayfa, caption);
    if (ilkSayfa)
        m_gosterilen = sayfa; // the design-time page counts as shown without an event
    return sayfa;
}

void SayfaKontrol::setSayfaGorunur(QWidget *sayfa, bool gorunur)
{
    const int index = indexOf(sayfa);
    if (index >= 0)
        setTabVisible(index, gorunur);
}

bool SayfaKontrol::sayfaGorunur(QWidget *sayfa) const
{
    const int index = indexOf(sayfa);
    return index >= 0 && isTabVisible(index);
}

bool SayfaKontrol::sayfaAc(QWidget *sayfa)
{
    if (!sayfaGorunur(sayfa))
        return false;
    if (currentWidget() == sayfa)
        gecis(sayfa); // no currentChanged: run the show event only if the page was forgotten
    else
        setCurrentWidget(sayfa);
    return true;
}

void SayfaKontrol::secimiTemizle()
{
    // The QPointer is null if the page was deleted, and then nothing is emitted.
    if (QWidget *onceki = m_gosterilen) {
        m_gosterilen = nullptr;
        emit sayfaGizlendi(onceki);
    }
}

void SayfaKontrol::gecis(QWidget *yeni)
{
    if (yeni == m_gosterilen)
        return;
    if (QWidget *onceki = m_gosterilen)
        emit sayfaGizlendi(onceki);
    m_gosterilen = yeni;
    if (yeni)
        emit sayfaGosterildi(yeni);
}

void SayfaKontrol::icerikYerlestir(QWidget *sayfa, QWidget *icerik)
{
    if (QLabel *yer = yerTutucu(sayfa))
        delete yer;
    icerik->setParent(sayfa);
    // Needs the page's layout, which pages made by sayfaEkle have.
    sayfa->layout()->addWidget(icerik);
    icerik->show();
}

QLabel *SayfaKontrol::yerTutucu(QWidget *sayfa)
{
    // Direct children only, so a label of that name inside the content is not found.
    return sayfa->findChild<QLabel *>(QString::fromLatin1(kYerTutucuAdi), Qt::FindDirectChildrenOnly);
}

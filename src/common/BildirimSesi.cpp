/*
 * Loads the sound resource, checks that the wave file is there and only then creates one sound
 * effect pointed at it; cal plays that effect and stays silent when the resource was missing.
 */
#include "BildirimSesi.h"

#include <QFile>
#include <QSoundEffect>
#include <QtDebug>

// Resources of a static library are registered by name, outside any namespace.
static void bildirimSesiKaynaginiYukle()
{
    Q_INIT_RESOURCE(bildirim_sesi);
}

BildirimSesi::~BildirimSesi() = default;

QtBildirimSesi::QtBildirimSesi()
{
    bildirimSesiKaynaginiYukle();
    // The file path and the qrc URL from kaynak name the same resource.
    m_kaynakVar = QFile::exists(QStringLiteral(":/ses/ses_wav.wav"));
    if (!m_kaynakVar) {
        qWarning("Bildirim sesi kaynaklarda bulunamadı");
        return;
    }
    m_efekt = std::make_unique<QSoundEffect>();
    m_efekt->setSource(kaynak());
}

QtBildirimSesi::~QtBildirimSesi() = default;

QUrl QtBildirimSesi::kaynak()
{
    return QUrl(QStringLiteral("qrc:/ses/ses_wav.wav"));
}

void QtBildirimSesi::cal()
{
    if (m_efekt)
        m_efekt->play();
}

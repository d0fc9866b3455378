/*
 * Hosts an embedded browser that is created only when the first accepted page loads. ac runs the
 * address through OdemeAdresi, where an empty URL means rejection. An accepted URL is stored for
 * yenile and istenenAdres and then loaded. A rejected one clears the page and shows a warning.
 */
#include "WebSayfasi.h"

#include "core/Messages.h"

#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

WebSayfasi::WebSayfasi(const QString &ad, const QString &sayfa, QWidget *parent)
    : QWidget(parent)
    , m_sayfa(sayfa)
{
    setObjectName(ad);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QWebEngineView *WebSayfasi::tarayiciHazirla()
{
    // Later calls return the same view, so the engine is built once.
    if (m_tarayici)
        return m_tarayici;
    m_tarayici = new QWebEngineView(this);
    m_tarayici->setObjectName(objectName() + QStringLiteral("View"));
    // The payment application is a JavaScript application.
    m_tarayici->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    connect(m_tarayici, &QWebEngineView::loadFinished, this, &WebSayfasi::yuklendi);
    layout()->addWidget(m_tarayici);
    return m_tarayici;
}

bool WebSayfasi::ac(const QString &adres, const AdresKurali &kural)
{
    const QUrl url = OdemeAdresi(adres, kural);
    // Clearing before the warning keeps an earlier page from staying on screen under a rejected
    // request.
    if (url.isEmpty()) {
        temizle();
        UyariGoster(GuvensizAdresMesaji(m_sayfa), Dikkat);
        return false;
    }
    m_adres = url;
    tarayiciHazirla()->load(url);
    return true;
}

void WebSayfasi::yenile()
{
    if (m_tarayici && !m_adres.isEmpty())
        m_tarayici->load(m_adres);
}

void WebSayfasi::temizle()
{
    m_adres.clear();
    if (m_tarayici)
        m_tarayici->setHtml(QString());
}

#pragma once

#include "core/OdemeAdresi.h"

#include <QUrl>
#include <QWidget>

class QWebEngineView;

// A web page inside a work area (the payment and returns pages). It opens only addresses that
// pass the address rule, so a damaged setting never points the embedded browser elsewhere; the
// browser engine is started on the first page, not when the window is built.
class WebSayfasi : public QWidget {
    Q_OBJECT
public:
    // ad: the object name (the design's browser name); sayfa: how messages name the page.
    WebSayfasi(const QString &ad, const QString &sayfa, QWidget *parent = nullptr);

    // Loads the address when the rule accepts it; otherwise says why and loads nothing.
    bool ac(const QString &adres, const AdresKurali &kural);
    // Loads the last accepted address again; nothing when none was opened.
    void yenile();
    // Leaves an empty page: what was shown belongs to an earlier request.
    void temizle();
    // The address last asked for; empty after temizle() or when none was accepted.
    QUrl istenenAdres() const { return m_adres; }
    // The browser, nullptr until the first page.
    QWebEngineView *tarayici() const { return m_tarayici; }

signals:
    void yuklendi(bool basarili);

private:
    QWebEngineView *tarayiciHazirla();

    QString m_sayfa;
    QUrl m_adres;
    QWebEngineView *m_tarayici = nullptr;
};

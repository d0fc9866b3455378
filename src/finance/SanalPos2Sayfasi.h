#pragma once

#include <QWidget>

#include <optional>

class QPushButton;
class WebSayfasi;
class TProperties;
struct TProgramUser;
namespace db {
class Database;
}

// "Sanal Pos 2": the page of a second payment system, shown only when the company has one active.
class TSanalPos2Sayfasi : public QWidget {
    Q_OBJECT
public:
    TSanalPos2Sayfasi(const TProgramUser &user, const TProperties &properties, QWidget *parent = nullptr);

    // The base address of the active second payment system (PERNAKOLU), if there is one.
    static std::optional<QString> DigerSanalPos(const db::Database &db);
    // The page of the second payment system for the current user and customer.
    static QString SanalPos2Adresi(const QString &sanalPosUrl2, const TProgramUser &user);

    // The show event of tabPos2 and its refresh button; it never reports an error.
    void tabPos2Show();

    QString SanalPOsUrl2;
    WebSayfasi *WebBrowserPos2 = nullptr;
    QPushButton *btnPos2 = nullptr;

private:
    const TProgramUser &m_user;
    const TProperties &m_properties;
};

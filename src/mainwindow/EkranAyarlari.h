#pragma once

#include "login/PlasiyerListeleri.h"
#include "login/SevkiyatYerleri.h"

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QString>
#include <optional>

class QObject;

// What the company settings and the dealer's permissions decided for widgets and grid columns that
// belong to work areas built later than the window frame. Each value is kept under the design name
// of its target (a column such as "grdAramaViewResim", a widget such as "pnlIskonto" or
// "dtSipBas"). The frame applies a value at once to a widget of that name that already exists;
// a work area built later calls uygula() on itself, and a grid asks kolonGorunur() and baslik()
// for its columns while it sets them up.
class EkranAyarlari {
public:
    void setGorunur(const QString &ad, bool gorunur);
    void setBaslik(const QString &ad, const QString &baslik);
    void setTarih(const QString &ad, const QDate &tarih);
    void setEtkin(const QString &ad, bool etkin);

    std::optional<bool> gorunur(const QString &ad) const;
    std::optional<bool> etkin(const QString &ad) const;
    std::optional<QString> baslik(const QString &ad) const;
    std::optional<QDate> tarih(const QString &ad) const;

    // A grid column's visibility: the decided value, or the design value when nothing decided it.
    bool kolonGorunur(const QString &kolon, bool tasarimDegeri) const
    {
        return gorunur(kolon).value_or(tasarimDegeri);
    }

    // Applies every kept value to the descendants of kok (kok included) found by name: visibility
    // and enabled state to widgets and actions, captions to buttons, labels, group boxes and
    // actions, dates to date boxes.
    void uygula(QObject *kok) const;
    // The same for the values kept under one name only.
    void uygula(QObject *kok, const QString &ad) const;

    // Settings that are data rather than a property of one named target.
    QList<SevkiyatYeri> sevkiyatYerleri;   // items of rdoSevkiyatYeri; the first is selected
    QList<PlasiyerOgesi> plasiyerler;      // items of the sales rep drop-downs cmbPlsPrim, cmbPlasiyer
    QColor renk1, renk2;       // row-highlight styles of the product grid; invalid: default colour
    QColor kampanyaRengi;      // the campaign style's colour, for the campaign panel
    QPixmap posResmi;          // the virtual POS announcement picture
    bool muadilTekResim = false; // the equivalents indicator uses one picture for both states

private:
    QHash<QString, bool> m_gorunur;
    QHash<QString, bool> m_etkin;
    QHash<QString, QString> m_baslik;
    QHash<QString, QDate> m_tarih;
};

// The default dates of the analysis pages for a given day, keyed by the date boxes' names.
QList<QPair<QString, QDate>> VarsayilanTarihler(const QDate &bugun);

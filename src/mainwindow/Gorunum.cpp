/*
 * Builds the application's look from TProperties colours: a palette, a fixed font and a style
 * sheet for the main window's named parts. Colours enter the style sheet text as #RRGGBB strings,
 * and gradients as qlineargradient strings. Uygula sets the palette and font for the whole
 * application and the style sheet on the main window only.
 */
#include "Gorunum.h"

#include "core/Properties.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace gorunum {

namespace {

// HexRgb drops alpha, so any transparency in a setting colour is lost in the style sheet.
QString renk(const QColor &c) { return c.name(QColor::HexRgb); }

// The gradient runs from (0,0) to (0,1), so the first colour sits at the top and the second at the
// bottom.
QString dikeyGradyan(const QColor &ust, const QColor &alt)
{
    return QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 %2)").arg(renk(ust), renk(alt));
}

} // namespace

QPalette Palet(const TProperties &p)
{
    // Starting from the style's standard palette lets roles not set here keep usable values.
    // Without a style it falls back to a default QPalette.
    QPalette palet = QApplication::style() ? QApplication::style()->standardPalette() : QPalette();
    palet.setColor(QPalette::Window, p.P_FormColor());
    palet.setColor(QPalette::WindowText, p.P_FormTextColor());
    palet.setColor(QPalette::Base, p.P_ComponentsFocusColor());
    palet.setColor(QPalette::AlternateBase, p.P_GridNextColor());
    palet.setColor(QPalette::Text, p.P_FormTextColor());
    // lighter(106) makes the button face about 6% brighter than the form colour.
    palet.setColor(QPalette::Button, p.P_FormColor().lighter(106));
    palet.setColor(QPalette::ButtonText, p.P_HeaderTextColor());
    palet.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    palet.setColor(QPalette::ToolTipText, Qt::black);
    // Highlight is set for Active and Inactive, so selected rows keep their colour when the window
    // loses focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palet.setColor(group, QPalette::Highlight, p.P_GridActiveColor());
        palet.setColor(group, QPalette::HighlightedText, p.P_GridActiveTextColor());
    }
    palet.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palet.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    palet.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    return palet;
}

QFont Yazi()
{
    // Tahoma where it exists; the fallbacks keep the same compact width elsewhere.
    QFont yazi;
    yazi.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Sans Serif")});
    // A pixel size rather than a point size keeps text at 11 pixels whatever the screen's DPI.
    yazi.setPixelSize(11);
    return yazi;
}

QString AnaPencereStili(const TProperties &p)
{
    // The Stop colour goes at the top and the Start colour at the bottom.
    const QString ustBar = dikeyGradyan(p.P_TopBarColorStop(), p.P_TopBarColorStart());
    const QString dugmeBasili = dikeyGradyan(p.P_TopBarButtonColorStart(), p.P_TopBarButtonColorStop());
    // On hover the button shades from 4% lighter to 4% darker than its start colour.
    const QString dugmeUzerinde = dikeyGradyan(p.P_TopBarButtonColorStart().lighter(104),
                                               p.P_TopBarButtonColorStart().darker(104));
    // darker(125) gives about 80% of the colour's brightness for button borders.
    const QString cerceve = renk(p.P_TopBarButtonColorStop().darker(125));
    const QString isimBar = QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2)")
                                .arg(renk(p.P_NameBarColorStart()), renk(p.P_NameBarColorStop()));
    const QString arac = QStringLiteral("#tbrMain, #RzToolbar1, #RzToolbar2, #RzToolbar3, #RzToolbar4, #RzToolbar8");

    // Every rule uses an object-name selector, so it reaches only widgets whose objectName
    // matches. Renaming a widget drops its style without any error.
    QString stil;
    stil += QStringLiteral("QMainWindow#frmListeMain { background: %1; }\n").arg(renk(p.P_FormColor()));
    stil += QStringLiteral("#RzPanel1 { background: %1; border-bottom: 1px solid #8E929C; }\n").arg(ustBar);
    stil += arac + QStringLiteral(" { background: %1; border: 1px solid #A9ACB4; border-radius: 5px; }\n").arg(ustBar);
    stil += QStringLiteral("#tbrMain QToolButton { color: %1; border: 1px solid transparent; border-radius: 4px;"
                           " padding: 1px; background: transparent; }\n")
                .arg(renk(p.P_TopBarTextColor()));
    stil += QStringLiteral("#RzToolbar1 QToolButton, #RzToolbar2 QToolButton, #RzToolbar3 QToolButton,"
                           " #RzToolbar4 QToolButton { color: %1; border: 1px solid transparent; border-radius: 3px;"
                           " padding: 1px 3px; background: transparent; }\n")
                .arg(renk(p.P_TopBarTextColor()));
    stil += QStringLiteral("#RzPanel1 QToolButton:hover { border-color: %1; background: %2; }\n").arg(cerceve, dugmeUzerinde);
    stil += QStringLiteral("#RzPanel1 QToolButton:checked, #RzPanel1 QToolButton:pressed"
                           " { border-color: %1; background: %2; }\n")
                .arg(cerceve, dugmeBasili);
    stil += QStringLiteral("#RzPanel1 QToolButton:disabled { color: #8A8A8A; }\n");
    stil += QStringLiteral("#pnlMusteriAdi { color: %1; background: %2; font-weight: bold; font-size: 15px;"
                           " padding-left: 10px; border-bottom: 1px solid #8E929C; }\n")
                .arg(renk(p.P_NameBarTextColor()), isimBar);
    stil += QStringLiteral("#grpTemsilci { background: #F1F8FE; border: 1px solid #A9B9CE; border-radius: 5px; }\n"
                           "#grpTemsilci QLabel { background: transparent; }\n"
                           "#lblTemsilciAdi { font-weight: bold; color: #1D3357; }\n");
    // The child selectors reach only pages placed directly in the work area's stack, not widgets
    // nested inside those pages.
    stil += QStringLiteral("#pgcWorkArea > QStackedWidget > QWidget { background: %1; }\n").arg(renk(p.P_FormColor()));
    stil += QStringLiteral("QLabel#yerTutucu { color: #8B909C; font-size: 18px; }\n");
    stil += QStringLiteral("#pnlFooter { background: %1; border-top: 1px solid #8E929C; }\n").arg(ustBar);
    stil += QStringLiteral("#StBarMain { background: %1; border-top: 1px solid #A9ACB4; }\n"
                           "#StBarMain::item { border: none; }\n"
                           "#StBarMain QLabel { padding: 1px 6px; border-right: 1px solid #A9ACB4; }\n")
                .arg(dikeyGradyan(p.P_TopBarColorStop(), p.P_FormColor()));
    stil += QStringLiteral("#ledHaber { background: #FFFF80; color: #353535; font-weight: bold; padding: 2px 8px;"
                           " border: 1px solid #C8C870; }\n");
    stil += QStringLiteral("#tmrAktif { background: black; color: #E8E8E8; font-weight: bold; padding: 1px 6px;"
                           " border-radius: 2px; }\n");
    stil += QStringLiteral("#KarartmaPerdesi { background: rgba(20, 24, 36, 110); }\n");
    return stil;
}

void Uygula(QWidget *anaPencere, const TProperties &properties)
{
    // Palette and font are set application-wide before the window's style sheet. The sheet's rules
    // then override the palette for the widgets they match.
    QApplication::setPalette(Palet(properties));
    QApplication::setFont(Yazi());
    anaPencere->setStyleSheet(AnaPencereStili(properties));
}

} // namespace gorunum

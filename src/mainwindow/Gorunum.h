#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;
class TProperties;

// The program's look, built once from the appearance values of the settings object: a palette
// for every window (form colour, grid and selection colours), the window font, and the style sheet
// of the main window's bars (tool bar and button gradients, the customer-name bar).
namespace gorunum {

QPalette Palet(const TProperties &properties);
QFont Yazi();
QString AnaPencereStili(const TProperties &properties);

// Applies all three: palette and font to the application, the style sheet to the main window.
void Uygula(QWidget *anaPencere, const TProperties &properties);

} // namespace gorunum

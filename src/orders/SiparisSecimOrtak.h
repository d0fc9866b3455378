#pragma once

#include "db/Database.h"
#include "erp/Erp.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class GridView;
class QComboBox;
class QWidget;
class TProperties;
struct TProgramUser;

// What the dialogs that pick open ERP order lines share: the branch list, the checks of the
// order number and the customer code, the look and the selection of their line grid, and Enter as
// a move to the next control.
namespace siparissecim {

// The branches to choose from: every branch of TB_SUBELER for a multi-branch distributor, else the
// one branch of the settings; the first is selected.
QStringList SubeKodlari(const db::Database &db, bool cokluSube);
void SubeListesiDoldur(QComboBox *kutu, const db::Database &db, bool cokluSube);
// The chosen branch; 0 when the box is empty.
int SeciliSube(const QComboBox *kutu);

// The customer of an ERP sales order; the typed text is a LIKE pattern, so wildcards find the
// first matching order. Nothing when no order matches.
std::optional<QString> SiparisCarisi(const db::Database &db, const QString &belgeNo);
// True when the customer code names a customer card.
bool CariVar(const db::Database &db, const QString &cariKod);

// Read-only, several rows selectable, even rows light blue-violet and the selection navy with
// white text also when the grid has no focus.
void SecimGridiHazirla(GridView *grid);
// The selected rows as rows of the listed result set, in the order they were selected.
QList<int> SeciliSatirlar(const GridView *grid);

// What opens the ERP company of a branch for this user.
erp::CompanyLogin ErpGirisi(const TProperties &properties, const TProgramUser &user, int sube);

// Enter and Return move the focus to the next control of the dialog instead of reaching it.
void EnterIleIlerle(QWidget *dialog);

// Closes one open balance operation for the user who carried it out. An operation closed already
// keeps who closed it and when; the result is the number of operations closed now (0 or 1).
int BakiyeIsleminiKapat(const db::Database &db, const QString &kapatan, const QVariant &incKeyNo);

} // namespace siparissecim

// The order dialogs that other work areas open: equivalents order, balances by product and by
// customer, moving the basket to another customer.
#include "frmListeMain.h"

void TfrmListeMain::MuadilSiparisAc(const QString &muadilKod)
{
    Q_UNUSED(muadilKod);
}

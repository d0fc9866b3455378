// The visit and collection form, opened by the rep panel's collection list for a listed visit
// or for the current customer today.
#include "frmListeMain.h"

#include "finance/frmTahsilat.h"
#include "login/DataListeModul.h"

void TfrmListeMain::TahsilatFormuAc(const QString &cariKod, const QString &cariIsim, const QDate &gun)
{
    if (!m_data)
        return;
    TfrmTahsilat frm(m_data->dbSirket, m_user, this);
    frm.fCariKod = cariKod;
    frm.fCariIsim = cariIsim;
    frm.fdate = gun;
    frm.yaslandirmaRaporu = [this](const QString &cari) {
        if (kancalar.yaslandirmaRaporu) // filled by the finance area
            kancalar.yaslandirmaRaporu(cari);
    };
    frm.exec();
}

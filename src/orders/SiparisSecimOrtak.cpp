/*
 * Helpers shared by the dialogs that pick open ERP order lines. They query the branch codes, the
 * customer of a sales order and whether a customer card exists, set up the look and selection of a
 * line grid and map its selection to result-set rows. Others build the ERP login from the settings
 * and the user, turn Enter into a focus move through an event filter owned by the dialog, and
 * close a balance operation. The functions share no state.
 */
#include "orders/SiparisSecimOrtak.h"

#include "common/grid/GridView.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"

#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace siparissecim {

QStringList SubeKodlari(const db::Database &db, bool cokluSube)
{
    // With several branches the codes are grouped so each appears once; otherwise every row of the
    // settings table gives a code.
    const db::ResultSet rs = db.query(cokluSube ? QStringLiteral("SELECT SUBE_KODU FROM TB_SUBELER GROUP BY SUBE_KODU")
                                                : QStringLiteral("SELECT SUBE_KODU FROM TB_AYARLAR"));
    QStringList kodlar;
    for (int r = 0; r < rs.rowCount(); ++r)
        kodlar << rs.str(r, QStringLiteral("SUBE_KODU"));
    return kodlar;
}

void SubeListesiDoldur(QComboBox *kutu, const db::Database &db, bool cokluSube)
{
    kutu->clear();
    kutu->addItems(SubeKodlari(db, cokluSube));
    // Selecting the first entry lets SeciliSube read a value at once; an empty list leaves no
    // selection, and SeciliSube then gives 0.
    if (kutu->count() > 0)
        kutu->setCurrentIndex(0);
}

int SeciliSube(const QComboBox *kutu)
{
    // toInt gives 0 for empty or non-numeric text; " 12 " gives 12.
    return kutu->currentText().trimmed().toInt();
}

std::optional<QString> SiparisCarisi(const db::Database &db, const QString &belgeNo)
{
    // LIKE lets typed wildcards match, and only FTIRSIP '6' rows count; with several matches the
    // first returned row decides, and without ORDER BY SQL fixes no order.
    const db::ResultSet rs = db.query(
        QStringLiteral("SELECT CARI_KODU FROM TBLSIPAMAS WHERE FATIRS_NO LIKE :BELGENO AND FTIRSIP='6'"),
        {{QStringLiteral("BELGENO"), belgeNo}});
    if (rs.rowCount() == 0)
        return std::nullopt;
    return rs.str(0, QStringLiteral("CARI_KODU"));
}

bool CariVar(const db::Database &db, const QString &cariKod)
{
    // True as soon as at least one card row matches the code.
    return db.query(QStringLiteral("SELECT CARI_KOD,PLASIYER_KODU FROM TB_CARISABIT WHERE CARI_KOD =:CARI_KOD"),
                    {{QStringLiteral("CARI_KOD"), cariKod}})
               .rowCount()
           > 0;
}

void SecimGridiHazirla(GridView *grid)
{
    GridColors renkler;
    renkler.first = QColor(0xCC, 0xCC, 0xFF);
    renkler.next = QColor(Qt::white);
    renkler.active = QColor(0x00, 0x00, 0x80); // navy
    renkler.activeText = QColor(Qt::white);
    grid->setColors(renkler);
    // Cells cannot be edited, a click selects whole rows, and Shift or Ctrl extend the selection.
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QList<int> SeciliSatirlar(const GridView *grid)
{
    QList<int> satirlar;
    const QItemSelectionModel *secim = grid->selectionModel();
    if (!secim)
        return satirlar;
    // selectedRows gives one index per fully selected row; each is mapped to its source row and
    // duplicates are dropped. For example, view rows 2 then 0 after sorting may give source rows
    // [5, 1].
    for (const QModelIndex &i : secim->selectedRows()) {
        const int kaynak = grid->gridModel()->sourceRow(i.row());
        if (!satirlar.contains(kaynak))
            satirlar << kaynak;
    }
    return satirlar;
}

erp::CompanyLogin ErpGirisi(const TProperties &properties, const TProgramUser &user, int sube)
{
    // The company and database login come from the settings, the ERP user from the program user,
    // and the branch usually from SeciliSube.
    erp::CompanyLogin giris;
    giris.company = properties.AktarimSirketi;
    giris.databaseUser = properties.NetsisVeritabaniKullanici();
    giris.databasePassword = properties.NetsisVeritabaniSifre();
    giris.user = user.TicarisetUser;
    giris.password = user.TicarisetPassword;
    giris.branch = sube;
    return giris;
}

namespace {

class EnterSuzgeci : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *hedef, QEvent *olay) override
    {
        // Only key presses are examined; every other event passes on.
        if (olay->type() != QEvent::KeyPress)
            return false;
        const int tus = static_cast<QKeyEvent *>(olay)->key();
        // A push button keeps Enter as its own press; the grid keeps it for its rows.
        if ((tus != Qt::Key_Return && tus != Qt::Key_Enter) || qobject_cast<QPushButton *>(hedef)
            || qobject_cast<QAbstractItemView *>(hedef))
            return false;
        auto *pencere = qobject_cast<QWidget *>(parent());
        if (!pencere)
            return false;
        // The dialog's own focus chain, as Tab walks it.
        QWidget *odak = pencere->focusWidget();
        QWidget *sonraki = odak ? odak->nextInFocusChain() : nullptr;
        // Walks the focus chain as Tab would, skipping widgets that take no Tab focus or are
        // disabled, hidden within the dialog or outside it, and stops once it comes back to the
        // start.
        while (sonraki && sonraki != odak && !(sonraki->focusPolicy() & Qt::TabFocus && sonraki->isEnabled()
                                               && sonraki->isVisibleTo(pencere) && pencere->isAncestorOf(sonraki)))
            sonraki = sonraki->nextInFocusChain();
        if (sonraki && sonraki != odak)
            sonraki->setFocus(Qt::TabFocusReason);
        return true;
    }
};

} // namespace

void EnterIleIlerle(QWidget *dialog)
{
    // Parented to the dialog, so it is deleted with it and parent() gives the dialog. It is
    // installed only on children that exist now; widgets added later get no Enter handling.
    auto *suzgec = new EnterSuzgeci(dialog);
    for (QWidget *w : dialog->findChildren<QWidget *>())
        w->installEventFilter(suzgec);
}

int BakiyeIsleminiKapat(const db::Database &db, const QString &kapatan, const QVariant &incKeyNo)
{
    // Because durum = 'A' is in the WHERE clause, a second call matches nothing and returns 0, so
    // the first closer and time stay.
    return db.exec(QStringLiteral("UPDATE tb_siparisbakiyeislem\n"
                                  "   SET durum ='K'\n"
                                  "      ,kapatan_kullanici = :kapatan_kullanici\n"
                                  "      ,kapatma_tarihi    = GETDATE()\n"
                                  " WHERE inc_key_no=:inc_key_no AND durum = 'A'"),
                   {{QStringLiteral("kapatan_kullanici"), kapatan}, {QStringLiteral("inc_key_no"), incKeyNo}});
}

} // namespace siparissecim

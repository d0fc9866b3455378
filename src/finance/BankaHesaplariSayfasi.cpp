/*
 * Shows the bank accounts from ap_BankaBilgileri in an unsortable grid where single cells can be
 * selected and copied. The copy action sits in the ppBanka menu and on the grid itself, with the
 * standard copy shortcut. It puts the selection on the clipboard as tab- and line-separated text,
 * in the order the screen shows.
 */
#include "finance/BankaHesaplariSayfasi.h"

#include "common/grid/GridView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>

#include <algorithm>
#include <map>

GridLayout TBankaHesaplariSayfasi::BankaGridDuzeni()
{
    GridLayout l;
    l.columns << finansKolonu("banka_adi", "Banka Adı", 170) << finansKolonu("subesi", "Şubesi", 190)
              << finansKolonu("hesap_no", "Hesap No", 110) << finansKolonu("iban_no", "IBAN No", 230)
              << finansKolonu("aciklama", "Açıklama", 200);
    l.sortable = false;
    return l;
}

TBankaHesaplariSayfasi::TBankaHesaplariSayfasi(const db::Database &db, QWidget *parent)
    : TFinansGridSayfasi(db, QStringLiteral("BankaHesaplariSayfasi"), QStringLiteral("grdBankaView"), BankaGridDuzeni(),
                         parent)
{
    // Item selection in extended mode lets the user pick single cells, such as one IBAN, or
    // ranges, instead of whole rows.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    mmBankaKopyala = menu(QStringLiteral("ppBanka"))->addAction(QStringLiteral("Kopyala"), this,
                                                                 [this] { SeciliHucreleriKopyala(); });
    mmBankaKopyala->setObjectName(QStringLiteral("mmBankaKopyala"));
    mmBankaKopyala->setShortcut(QKeySequence::Copy);
    mmBankaKopyala->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Added to the grid so the shortcut works while the grid has focus; the shortcut context keeps
    // it from firing outside the grid.
    m_grid->addAction(mmBankaKopyala);
    mmBankaExcel = excelEylemi(QStringLiteral("ppBanka"), QStringLiteral("mmBankaExcel"));
}

void TBankaHesaplariSayfasi::tabBankaHesaplariShow()
{
    yukle(QStringLiteral("EXEC ap_BankaBilgileri"), {});
}

void TBankaHesaplariSayfasi::SeciliHucreleriKopyala()
{
    QModelIndexList secili = m_grid->selectionModel() ? m_grid->selectionModel()->selectedIndexes() : QModelIndexList();
    // With nothing selected, the clipboard keeps its previous content.
    if (secili.isEmpty())
        return;
    // std::map sorts by row and by visual column position, so moved columns copy in their
    // on-screen order. Hidden columns are left out.
    std::map<int, std::map<int, QString>> satirlar; // row -> column -> text, in screen order
    for (const QModelIndex &i : secili)
        if (!m_grid->isColumnHidden(i.column()))
            satirlar[i.row()][m_grid->horizontalHeader()->visualIndex(i.column())] = i.data().toString();
    QStringList metin;
    // Only a row's selected cells are joined. Selecting the first and third cells of a row gives
    // "a\tc" with no empty middle cell.
    for (const auto &[satir, hucreler] : satirlar) {
        QStringList parcalar;
        for (const auto &[kolon, deger] : hucreler)
            parcalar << deger;
        metin << parcalar.join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(metin.join(QLatin1Char('\n')));
}

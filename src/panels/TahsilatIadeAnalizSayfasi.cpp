/*
 * Builds the collection and return analysis page. Two month pickers and a load button sit above a
 * splitter. On the left of the splitter is an unsortable, fixed-width grid of percentages; on the
 * right is a chart drawn from that grid's ISLEM and MIKTAR columns. A load runs ap_PlsOdemeAnalizi
 * for the user's rep and the chosen month range. It rebuilds the result row by row, replacing each
 * ISLEM code with its caption from IslemBasligi. It then keeps the rebuilt rows in m_satirlar and
 * shows them in the grid.
 */
#include "panels/TahsilatIadeAnalizSayfasi.h"

#include "common/grid/GridView.h"
#include "common/HataYakalayici.h"
#include "core/ProgramUser.h"
#include "db/Database.h"
#include "panels/AnalizGrafigi.h"
#include "panels/PanelAraclari.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>

GridLayout TTahsilatIadeAnalizSayfasi::TahsilatAnalizGridDuzeni()
{
    GridLayout l;
    l.columns << panel::kolon("ISLEM", "Tahsilat ve İadenin Toplam satışa Oranı", 300)
              << panel::kolon("MIKTAR", "Yüzde", 120, QStringLiteral(",0.00;-,0.00"));
    // With sorting off, the rows stay in the order the procedure returns them.
    l.sortable = false;
    return l;
}

QString TTahsilatIadeAnalizSayfasi::IslemBasligi(const QString &kod)
{
    // The function-local static is built once, on the first call, and then shared by every later
    // call.
    static const QHash<QString, QString> basliklar = {
        {QStringLiteral("IADEYUZDE"), QStringLiteral("İADE")},
        {QStringLiteral("CEKODEMEYUZDE"), QStringLiteral("ÇEK TAHSİLATI")},
        {QStringLiteral("SENETODEMEYUZDE"), QStringLiteral("SENET TAHSİLATI")},
        {QStringLiteral("NAKITODEMEYUZDE"), QStringLiteral("NAKİT TAHSİLAT")},
        {QStringLiteral("HAVALEODEMEYUZDE"), QStringLiteral("HAVALE TAHSİLATI")},
        {QStringLiteral("KKARTIODEMEYUZDE"), QStringLiteral("K.KARTI TAHSİLATI")},
    };
    // The lookup uses the trimmed code, so a padded "IADEYUZDE " still becomes "İADE". A code that
    // is not in the table comes back as it was given, padding included.
    return basliklar.value(kod.trimmed(), kod);
}

TTahsilatIadeAnalizSayfasi::TTahsilatIadeAnalizSayfasi(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("TahsilatIadeAnalizSayfasi"));
    hataBildir = [](const std::exception &e) { hata::HataBildir(e); };

    auto *ust = new QHBoxLayout;
    btnTahsilatAnalizi = panel::yukleDugmesi(this, ust, QStringLiteral("btnTahsilatAnalizi"), QStringLiteral("Getir"));
    // The defaults, month 1 to month 12, ask for the whole year.
    cmbTahsilatAnalizBas = panel::ayKutusu(this, ust, QStringLiteral("cmbTahsilatAnalizBas"), QStringLiteral("Başlangıç"), 1);
    cmbTahsilatAnalizBit = panel::ayKutusu(this, ust, QStringLiteral("cmbTahsilatAnalizBit"), QStringLiteral("Bitiş"), 12);
    ust->addStretch(1);

    grdTahsilatAnaliz = panel::saltOkunurGrid(this, QStringLiteral("grdTahsilatAnalizView"), TahsilatAnalizGridDuzeni());
    // The columns can neither be moved nor resized, so the grid keeps the widths and order set in
    // TahsilatAnalizGridDuzeni.
    grdTahsilatAnaliz->horizontalHeader()->setSectionsMovable(false);
    grdTahsilatAnaliz->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    // The chart is given the grid itself and the names of its caption and value columns. It is
    // therefore built after the grid, and it shows whatever rows the grid holds.
    grfTahsilatAnaliz = new TAnalizGrafigi(grdTahsilatAnaliz, QStringLiteral("ISLEM"), QStringLiteral("MIKTAR"),
                                           QStringLiteral("Satışa Oranı (%)"), this);
    grfTahsilatAnaliz->setObjectName(QStringLiteral("grdTahsilatAnalizViewGrafik"));
    splTahsilatAnaliz = new QSplitter(Qt::Horizontal, this);
    splTahsilatAnaliz->setObjectName(QStringLiteral("splTahsilatAnaliz"));
    splTahsilatAnaliz->addWidget(grdTahsilatAnaliz);
    splTahsilatAnaliz->addWidget(grfTahsilatAnaliz);
    // With stretch factors of 1 and 2 and starting sizes of 450 and 900, the chart takes about two
    // thirds of the width, both at first and when the page is resized.
    splTahsilatAnaliz->setStretchFactor(0, 1);
    splTahsilatAnaliz->setStretchFactor(1, 2);
    splTahsilatAnaliz->setSizes({450, 900});

    connect(btnTahsilatAnalizi, &QPushButton::clicked, this,
            [this] { panel::guvenli([this] { btnTahsilatAnaliziClick(); }, hataBildir); });

    panel::sayfaYerlesimi(this, ust, splTahsilatAnaliz);
}

void TTahsilatIadeAnalizSayfasi::btnTahsilatAnaliziClick()
{
    const db::ResultSet gelen = m_db.query(QStringLiteral("EXEC ap_PlsOdemeAnalizi :PLASIYERKODU,:BAS,:BIT"),
                                           {{QStringLiteral("PLASIYERKODU"), panel::plasiyerParametresi(m_user.CariPlasiyerKodu)},
                                            {QStringLiteral("BAS"), panel::seciliAy(cmbTahsilatAnalizBas)},
                                            {QStringLiteral("BIT"), panel::seciliAy(cmbTahsilatAnalizBit)}});
    // The codes become their captions in the rows themselves, so the grid, its chart and any
    // later use of the rows show the same text.
    const int islem = gelen.columnIndex(QStringLiteral("ISLEM"));
    db::ResultSet rs;
    // The copy keeps the procedure's column names and their order, so column index c means the
    // same thing in both result sets.
    rs.setColumns(gelen.columnNames());
    rs.reserveRows(gelen.rowCount());
    // Each row is opened with beginRow, then filled column by column. Only the ISLEM value is
    // replaced; every other value is copied unchanged.
    for (int r = 0; r < gelen.rowCount(); ++r) {
        rs.beginRow();
        for (int c = 0; c < gelen.columnCount(); ++c)
            rs.setValue(c, c == islem ? QVariant(IslemBasligi(gelen.str(r, c))) : gelen.value(r, c));
    }
    // The rebuilt rows are kept in the member, so the grid and its chart read captions, not codes.
    m_satirlar = rs;
    grdTahsilatAnaliz->setResultSet(m_satirlar);
}

/*
 * Lists the basket lines that cannot be delivered from stock in a fixed, unsortable grid and
 * records which of two buttons the user pressed. Both buttons accept the dialog, so secim() is
 * what tells them apart. Closing the window any other way keeps the Vazgec default.
 */
#include "frmSiparisSorgu.h"

#include "common/grid/GridView.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TfrmSiparisSorgu::TfrmSiparisSorgu(const db::ResultSet &eksikler, QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("frmSiparisSorgu"));
    setWindowTitle(QStringLiteral("Bakiyeye Alınacak Siparişler"));
    resize(600, 380);
    auto *ana = new QVBoxLayout(this);
    grdEksik = new GridView(this);
    grdEksik->setObjectName(QStringLiteral("grdEksik"));
    GridLayout duzen;
    // Builds one column from a field name, caption, width and an optional display format.
    auto kolon = [](const char *alan, const char *baslik, int genislik, const QString &bicim = {}) {
        return GridColumn::of(QLatin1String(alan), QString::fromUtf8(baslik), genislik, true, bicim);
    };
    duzen.columns = {kolon("STOK_KODU", "Stok Kodu", 120), kolon("STOK_ADI", "Stok Adı", 250),
                     kolon("MARKA", "Marka", 100), kolon("EKSIKMIKTAR", "Bakiye Adedi", 89, QStringLiteral("#,##0."))};
    // Sorting is off so the rows keep the order of the result set.
    duzen.sortable = false;
    grdEksik->setGridLayout(duzen);
    grdEksik->setResultSet(eksikler);
    ana->addWidget(grdEksik);

    btnBakiyeyeAl = new QPushButton(QStringLiteral("OLANI GÖNDER, OLMAYANI BAKİYEYE AL "), this);
    btnBakiyeyeAl->setObjectName(QStringLiteral("btnBakiyeyeAl"));
    btnBakiyeyeAl->setMinimumHeight(44);
    QFont f = btnBakiyeyeAl->font();
    f.setBold(true);
    btnBakiyeyeAl->setFont(f);
    btnIptalEt = new QPushButton(QStringLiteral("OLANI GÖNDER, OLMAYANI İPTAL ET "), this);
    btnIptalEt->setObjectName(QStringLiteral("btnIptalEt"));
    ana->addWidget(btnBakiyeyeAl);
    ana->addWidget(btnIptalEt);
    connect(btnBakiyeyeAl, &QPushButton::clicked, this, [this] {
        m_secim = EksikSecimi::BakiyeyeAl;
        accept();
    });
    connect(btnIptalEt, &QPushButton::clicked, this, [this] {
        m_secim = EksikSecimi::IptalEt;
        accept();
    });
    // The dialog is centred in the primary screen's free area using its 600x380 size; with no
    // screen it stays where the window system puts it.
    if (const QScreen *ekran = QGuiApplication::primaryScreen())
        move(ekran->availableGeometry().center() - rect().center());
}

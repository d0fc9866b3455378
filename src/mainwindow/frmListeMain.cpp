#include "frmListeMain.h"

#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/Properties.h"
#include "login/DataListeModul.h"
#include "login/MusteriYukle.h"
#include "login/frmGirisEkrani.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

TfrmListeMain::TfrmListeMain(const QString &programDir, QWidget *parent)
    : QMainWindow(parent), m_properties(std::make_unique<TProperties>(programDir))
{
    setObjectName(QStringLiteral("frmListeMain"));
    setWindowTitle(QStringLiteral("Lurda"));
    resize(1100, 720);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    pnlMusteriAdi = new QLabel(central);
    pnlMusteriAdi->setObjectName(QStringLiteral("pnlMusteriAdi"));
    pnlMusteriAdi->setMinimumHeight(32);
    pnlMusteriAdi->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-weight: bold; padding-left: 8px;"
        " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #9CA2B4, stop:1 #C7CAD4); }"));
    layout->addWidget(pnlMusteriAdi);
    layout->addStretch();
    setCentralWidget(central);

    for (int i = 0; i < 6; ++i) {
        auto *panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setMinimumWidth(i == 1 ? 320 : 140);
        statusBar()->addWidget(panel, i == 1 ? 1 : 0);
        StatusPanels.append(panel);
    }
}

TfrmListeMain::~TfrmListeMain() = default;

void TfrmListeMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_firstShow)
        return;
    m_firstShow = false;
    QTimer::singleShot(0, this, [this] {
        if (!BaslangicSirasi()) {
            ProgramDurumu::GirisYapildi = false;
            close();
        }
    });
}

bool TfrmListeMain::BaslangicSirasi()
{
    if (!m_data)
        return false;
    {
        TfrmGirisEkrani giris(*m_data, this);
        giris.exec();
    }
    if (!ProgramDurumu::GirisYapildi)
        return false;

    try {
        if (m_user.isSalesRep()) {
            if (!CariSec())
                return false;
        } else {
            MusteriYukle(m_data->dbSirket, m_user, m_user.CariKodu);
        }
    } catch (const std::exception &e) {
        UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), Dikkat);
        return false;
    }
    MusteriBilgisiGoster();
    if (!m_properties->QIVHost())
        m_data->tmrKontrol->start();
    return true;
}

bool TfrmListeMain::CariSec()
{
    // The rep's restriction lines come from the company database and are appended as they are.
    QString sql = QStringLiteral("select cari_kod, cari_isim from VW_CARI where 1=1");
    for (const QString &line : m_user.PlasiyerCariKisit)
        if (!line.trimmed().isEmpty())
            sql += QLatin1Char(' ') + line;
    sql += QStringLiteral(" order by cari_kod");
    const db::ResultSet rs = m_data->dbSirket.query(sql);
    QStringList items;
    for (int r = 0; r < rs.rowCount(); ++r)
        items << rs.str(r, QStringLiteral("cari_kod")) + QStringLiteral(" - ") + rs.str(r, QStringLiteral("cari_isim"));
    if (items.isEmpty())
        return false;
    bool ok = false;
    const QString chosen = QInputDialog::getItem(this, QStringLiteral("Cari Seçimi"), QStringLiteral("Cari"), items, 0, false, &ok);
    if (!ok || chosen.isEmpty())
        return false;
    return MusteriYukle(m_data->dbSirket, m_user, chosen.section(QStringLiteral(" - "), 0, 0));
}

void TfrmListeMain::MusteriBilgisiGoster()
{
    pnlMusteriAdi->setText(m_user.Cariisim);
    StatusPanels[0]->setText(QStringLiteral("Cari Kodu : ") + m_user.CariKodu);
    StatusPanels[1]->setText(QStringLiteral("Müşteri Ünvanı : ") + m_user.Cariisim);
    StatusPanels[2]->setText(QStringLiteral("Terminal No: ") + QString::number(m_user.TerninalNo));
    StatusPanels[3]->setText(QStringLiteral("K1 : ") + m_user.KosulKodu);
    StatusPanels[4]->setText(QStringLiteral("Tel: ") + m_user.CariTel);
}

void TfrmListeMain::closeEvent(QCloseEvent *event)
{
    if (ProgramDurumu::GirisYapildi && !SorguGoster(QStringLiteral("Programdan çıkılacak eminmisiniz?."))) {
        event->ignore();
        return;
    }
    if (m_data) {
        m_data->tmrKontrol->stop();
        m_data->dbSirket.close();
    }
    event->accept();
}

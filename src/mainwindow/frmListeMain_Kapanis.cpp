// Closing the program, recognising a lost connection, and the window-wide reactions to resizing
// and modal dialogs.
#include "frmListeMain.h"

#include "ModalKarartma.h"
#include "common/HataYakalayici.h"
#include "common/frmPreloader.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/Properties.h"
#include "db/Database.h"
#include "login/CanliBaglanti.h"
#include "login/DataListeModul.h"
#include "login/Watchdog.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>

bool TfrmListeMain::FormCloseQuery()
{
    // Start-up failures and a lost connection end the program without a question.
    if (!ProgramDurumu::GirisYapildi)
        return true;
    if (m_properties->IsSepetSorgu) {
        int satir = 0;
        try {
            if (kancalar.sepetSatirSayisi)
                satir = kancalar.sepetSatirSayisi();
        } catch (...) {
            satir = 0; // an error while counting counts as an empty basket
        }
        if (satir > 0) {
            if (SorguGoster(QStringLiteral("Sepetinizde ürün bulunmaktadır. Göndermeden çıkmak istiyormusunuz.")))
                return true;
            actSepetExecute();
            return false;
        }
    }
    return SorguGoster(QStringLiteral("Programdan çıkılacak eminmisiniz?."));
}

void TfrmListeMain::closeEvent(QCloseEvent *event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    ProgramClose();
    event->accept();
}

int TfrmListeMain::sepetSatirSayisiVarsayilan() const
{
    // The whole basket of the customer, as the basket page reads it with "Tüm Sepet" chosen.
    db::StoredProc sp(m_data->dbSirket, QStringLiteral("ap_Sepet"));
    sp.in(QStringLiteral("@CARIKOD"), m_user.CariKodu)
        .in(QStringLiteral("@PLASIYERMI"), m_user.Plasiyermi)
        .in(QStringLiteral("@PLASIYERKODU"), m_user.PlasiyerKodu)
        .in(QStringLiteral("@TERMINALNO"), m_user.TerninalNo, db::DbType::Integer)
        .in(QStringLiteral("@TUMU"), true, db::DbType::Boolean)
        .out(QStringLiteral("@BRUTTUTAR"), db::DbType::Float)
        .out(QStringLiteral("@SATIRISK"), db::DbType::Float)
        .out(QStringLiteral("@TOPLAMISK"), db::DbType::Float)
        .out(QStringLiteral("@KDV"), db::DbType::Float);
    return sp.open().rowCount();
}

void TfrmListeMain::ProgramClose()
{
    if (m_kapandi)
        return;
    m_kapandi = true;
    if (m_data) {
        m_data->tmrKontrol->stop();
        if (m_data->TCPClient && m_data->TCPClient->state() == QAbstractSocket::ConnectedState)
            m_data->TCPClient->disconnectFromHost();
    }
    for (QTimer *timer : zamanlayicilar())
        timer->stop();
    if (auto *gosterge = findChild<QTimer *>(QStringLiteral("tmrAktifGosterge")))
        gosterge->stop();
    if (m_canli) {
        m_canli->Kapat(); // while the connection is still open
        delete m_canli;
        m_canli = nullptr;
    }
    if (m_data && m_data->dbSirket.isOpen())
        m_data->dbSirket.close();
    if (kancalar.pencereOzellikleriniSakla)
        kancalar.pencereOzellikleriniSakla();
}

bool TfrmListeMain::HataKontrol(const std::exception &error)
{
    return hata::BaglantiKoptu(error);
}

void TfrmListeMain::HataIsle(const std::exception &error)
{
    // The wait overlay would hide the message or the reconnect.
    if (frmPreloader && frmPreloader->isVisible())
        frmPreloader->hide();
    // Without a data module there is nothing to reconnect: the error is shown like any other.
    if (HataKontrol(error) && m_bekci) {
        m_bekci->BaglantiKontrol();
        return;
    }
    hata::GunlugeYaz(error);
    if (kancalar.hataRaporla) {
        kancalar.hataRaporla(error);
        return;
    }
    hata::HataGoster(error);
}

void TfrmListeMain::ModalKarartmaKur()
{
    if (!m_karartma)
        m_karartma = new ModalKarartma(this, [this] { return m_properties->EkrarKarartma; });
}

void TfrmListeMain::ModalBegin()
{
    if (m_karartma)
        m_karartma->ModalBegin();
}

void TfrmListeMain::ModalEnd()
{
    if (m_karartma)
        m_karartma->ModalEnd();
}

void TfrmListeMain::FormResize()
{
    // The arrows sit over the right end of the banner strip and of the footer picture.
    if (pnlBanner->width() >= 250) {
        const int y = pnlBanner->height() - btnNext->height() - 6;
        btnNext->move(pnlBanner->width() - 40, y);
        btnPrior->move(pnlBanner->width() - 64, y);
    }
    if (imgFooter->width() >= 900) {
        const int y = (imgFooter->height() - btnFooterNext->height()) / 2;
        btnFooterPrior->move(imgFooter->width() - 64, y);
        btnFooterNext->move(imgFooter->width() - 40, y);
    }
}

void TfrmListeMain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    UstBariSigdir();
    FormResize();
}

bool TfrmListeMain::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && (watched == pnlBanner || watched == imgFooter))
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

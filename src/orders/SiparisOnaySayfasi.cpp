/*
 * Builds the approval-queue page: a strip of buttons and ticks above a grid with a navigator,
 * filled from the stored procedure in kKuyrukSorgusu. A reload in qrySiparisKontrolAc keeps the
 * focus on the order that had it, then qrySiparisKontrolAfterOpen asks OnayDuyurusuKarari whether
 * to jump to the last row, play the sound and show the desktop alert. Button, double-click and
 * menu handlers run through a wrapper that sends exceptions to hataIsle, while the timer path only
 * logs them. Outward effects go through the public std::function members; each one either has a
 * fallback or is skipped when empty.
 */
#include "SiparisOnaySayfasi.h"

#include "common/HataYakalayici.h"
#include "common/PopupMessage.h"
#include "common/grid/GridNavigator.h"
#include "common/grid/GridView.h"
#include "core/Messages.h"
#include "frmSiparisKilit.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// The procedure's one parameter is bound in qrySiparisKontrolAc to "H" or to a null value,
// depending on chkKilit.
const QString kKuyrukSorgusu = QStringLiteral("EXEC ap_BekleyenSiparis :KILIT");

// The window's dimming stays off while the order detail is open and comes back however the
// detail ends.
class KarartmaKapali {
public:
    // Holds a reference to the callback, not a copy, so the page's modalKarartma must outlive the
    // guard; an empty callback makes both ends do nothing.
    explicit KarartmaKapali(const std::function<void(bool)> &karartma) : m_karartma(karartma)
    {
        if (m_karartma)
            m_karartma(false);
    }
    // Runs on every way out of btnSiparisAcClick: the early returns, the normal end and an
    // exception from the detail or the reload.
    ~KarartmaKapali()
    {
        if (m_karartma)
            m_karartma(true);
    }
    // Copying is deleted so that the dimming is switched back on only once per guard.
    KarartmaKapali(const KarartmaKapali &) = delete;
    KarartmaKapali &operator=(const KarartmaKapali &) = delete;

private:
    const std::function<void(bool)> &m_karartma;
};

} // namespace

TSiparisOnaySayfasi::TSiparisOnaySayfasi(const db::Database &db, const TProgramUser &user,
                                         const TProperties &properties, QWidget *parent)
    : QWidget(parent), m_db(db), m_user(user), m_properties(properties)
{
    setObjectName(QStringLiteral("SiparisOnaySayfasi"));
    // The default shows the dialog modally with exec, so btnKilitleClick's stack dialog is
    // finished before the call returns.
    kilitDialoguGoster = [](TfrmSiparisKilit &dialog) { dialog.exec(); };
    arayuzuKur();
}

void TSiparisOnaySayfasi::arayuzuKur()
{
    pnlUst = new QFrame(this);
    pnlUst->setObjectName(QStringLiteral("pnlUst"));
    auto *ust = new QHBoxLayout(pnlUst);
    ust->setContentsMargins(6, 4, 6, 4);
    // Each button gets the same minimum width and is added to the strip in the order of the calls.
    auto dugme = [this, ust](const char *ad, const QString &baslik) {
        auto *b = new QPushButton(baslik, pnlUst);
        b->setObjectName(QLatin1String(ad));
        b->setMinimumWidth(100);
        ust->addWidget(b);
        return b;
    };
    btnSiparisAc = dugme("btnSiparisAc", QStringLiteral("Sipariş Aç"));
    btnYenile = dugme("btnYenile", QStringLiteral("Yenile"));
    btnKilitle = dugme("btnKilitle", QStringLiteral("Kilitle / Aç"));
    ust->addSpacing(16);
    auto kutu = [this, ust](const char *ad, const QString &baslik) {
        auto *c = new QCheckBox(baslik, pnlUst);
        c->setObjectName(QLatin1String(ad));
        // All three ticks start checked: sound on, alert on and locked orders left out of the
        // query.
        c->setChecked(true);
        ust->addWidget(c);
        return c;
    };
    chkSes = kutu("chkSes", QStringLiteral("Ses"));
    chkMesaj = kutu("chkMesaj", QStringLiteral("Mesaj"));
    chkKilit = kutu("chkKilit", QStringLiteral("Kilitliler Gelmesin"));
    ust->addStretch(1);

    cxGrid6 = new QWidget(this);
    cxGrid6->setObjectName(QStringLiteral("cxGrid6"));
    cxGridDBTableView8 = new GridView(cxGrid6);
    cxGridDBTableView8->setObjectName(QStringLiteral("cxGridDBTableView8"));
    cxGridDBTableView8->setGridLayout(siparisonay::KuyrukKolonlari());
    navigator = new GridNavigator(cxGridDBTableView8, QStringLiteral("siparis_no"), cxGrid6);
    auto *gridDuzeni = new QVBoxLayout(cxGrid6);
    gridDuzeni->setContentsMargins(0, 0, 0, 0);
    gridDuzeni->setSpacing(0);
    gridDuzeni->addWidget(cxGridDBTableView8, 1);
    gridDuzeni->addWidget(navigator);

    auto *ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 0, 0);
    ana->setSpacing(0);
    ana->addWidget(pnlUst);
    ana->addWidget(cxGrid6, 1);

    GridModel *model = cxGridDBTableView8->gridModel();
    // The hint lambda captures these positions, so they hold only for the layout set from
    // KuyrukKolonlari just above.
    const int kilitKolonu = model->gridLayout().indexOf(QStringLiteral("kilitli"));
    const int durumKolonu = model->gridLayout().indexOf(QStringLiteral("ONAYLANMIS"));
    // The lock column shows the lock reason of a locked row, and the status column shows the
    // stored HATAACK text only when ONAYLANMIS trims to "X"; every other cell has no hint. The
    // lookups go through alanDegeri, which returns empty instead of throwing while painting.
    model->setHintProvider([this, kilitKolonu, durumKolonu](const db::ResultSet &rs, int satir, int kolon) {
        if (kolon == kilitKolonu)
            return kilitIpucu(satir);
        if (kolon == durumKolonu && alanDegeri(satir, QStringLiteral("ONAYLANMIS")).trimmed() == QLatin1String("X"))
            return alanDegeri(satir, QStringLiteral("HATAACK"));
        return QString();
    });

    ppHata = new QMenu(this);
    ppHata->setObjectName(QStringLiteral("ppHata"));
    mmHataGoster = ppHata->addAction(QStringLiteral("Hata  Göster"));
    mmHataGoster->setObjectName(QStringLiteral("mmHataGoster"));
    mmHataGoster->setEnabled(false);
    cxGridDBTableView8->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click first moves the focus to the clicked row, so the menu item's state and
    // mmHataGosterClick act on that row; a click outside the rows keeps the earlier focus.
    connect(cxGridDBTableView8, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex i = cxGridDBTableView8->indexAt(pos);
        if (i.isValid())
            cxGridDBTableView8->setCurrentIndex(i);
        mmHataGoster->setEnabled(hataGosterilebilir());
        ppHata->popup(cxGridDBTableView8->viewport()->mapToGlobal(pos));
    });
    // Keeps the menu item's enabled state in step with keyboard moves as well as right-clicks.
    connect(cxGridDBTableView8->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { mmHataGoster->setEnabled(hataGosterilebilir()); });

    // No exception leaves a handler: what a handler did not expect goes to the error report.
    auto guvenli = [this](void (TSiparisOnaySayfasi::*isleyici)()) {
        // Turns a member handler into a slot that catches std::exception and passes it to
        // hataIsle, so no handler lets one escape into Qt's event loop.
        return [this, isleyici] {
            try {
                (this->*isleyici)();
            } catch (const std::exception &e) {
                hataIsle(e);
            }
        };
    };
    connect(btnSiparisAc, &QPushButton::clicked, this, guvenli(&TSiparisOnaySayfasi::btnSiparisAcClick));
    connect(btnYenile, &QPushButton::clicked, this, guvenli(&TSiparisOnaySayfasi::btnYenileClick));
    connect(btnKilitle, &QPushButton::clicked, this, guvenli(&TSiparisOnaySayfasi::btnKilitleClick));
    connect(mmHataGoster, &QAction::triggered, this, guvenli(&TSiparisOnaySayfasi::mmHataGosterClick));
    // A double-click opens the order through the same path as the button.
    connect(cxGridDBTableView8, &QAbstractItemView::doubleClicked, this, guvenli(&TSiparisOnaySayfasi::btnSiparisAcClick));
}

void TSiparisOnaySayfasi::hataIsle(const std::exception &e)
{
    // A hook set by the window takes precedence; without one the program-wide HataGoster shows the
    // error.
    if (hataBildir)
        hataBildir(e);
    else
        hata::HataGoster(e);
}

const db::ResultSet &TSiparisOnaySayfasi::kuyruk() const
{
    return cxGridDBTableView8->gridModel()->resultSet();
}

int TSiparisOnaySayfasi::odakSatiri() const
{
    const QModelIndex i = cxGridDBTableView8->currentIndex();
    // Gives -1 for no current index or for a view row beyond the result set, which keeps
    // odakDegeri and alanDegeri from reading past the rows.
    if (!i.isValid() || i.row() >= kuyruk().rowCount())
        return -1;
    // The view row is mapped through sourceRow, so sorting the grid does not change which order is
    // read.
    return cxGridDBTableView8->gridModel()->sourceRow(i.row());
}

QString TSiparisOnaySayfasi::odakDegeri(const QString &alan) const
{
    const int satir = odakSatiri();
    return satir < 0 ? QString() : kuyruk().str(satir, alan);
}

QString TSiparisOnaySayfasi::alanDegeri(int satir, const QString &alan) const
{
    const int kolon = kuyruk().columnIndex(alan);
    // A negative or out-of-range row and a missing field all give an empty string, so callers can
    // pass odakSatiri's -1 straight in.
    if (satir < 0 || satir >= kuyruk().rowCount() || kolon < 0)
        return QString();
    return kuyruk().str(satir, kolon);
}

QString TSiparisOnaySayfasi::kilitIpucu(int satir) const
{
    if (!siparisonay::kilitli(alanDegeri(satir, QStringLiteral("kilitli"))))
        return QString();
    return alanDegeri(satir, QStringLiteral("KILIT_SEBEP"));
}

void TSiparisOnaySayfasi::satiraOdaklan(int modelSatiri)
{
    GridModel *model = cxGridDBTableView8->gridModel();
    // Takes a view row; an out-of-range value, such as -1 after an empty reload, leaves the focus
    // untouched.
    if (modelSatiri < 0 || modelSatiri >= model->rowCount())
        return;
    const int kolon = model->gridLayout().indexOf(QStringLiteral("siparis_no"));
    cxGridDBTableView8->setCurrentIndex(model->index(modelSatiri, kolon));
}

void TSiparisOnaySayfasi::qrySiparisKontrolAc()
{
    // Read before the reload, because setResultSet replaces the rows the current index refers to.
    const QString oncekiOdak = odakDegeri(QStringLiteral("siparis_no"));
    // Unticked, the parameter goes without a value and the procedure lists locked orders too.
    db::ResultSet sonuc = m_db.query(kKuyrukSorgusu, {{QStringLiteral("KILIT"),
                                                       chkKilit->isChecked() ? QVariant(QStringLiteral("H")) : QVariant()}});
    cxGridDBTableView8->setResultSet(std::move(sonuc));
    // The user keeps his place in the list across the minutely reloads.
    GridModel *model = cxGridDBTableView8->gridModel();
    const int kolon = kuyruk().columnIndex(QStringLiteral("siparis_no"));
    // For example, if order 1042 had the focus and now sits at view row 3, the focus goes to row
    // 3; if it has gone, the first row gets it; an empty queue gives -1 and no focus.
    int odak = model->rowCount() > 0 ? 0 : -1;
    for (int r = 0; kolon >= 0 && !oncekiOdak.isEmpty() && r < model->rowCount(); ++r)
        if (kuyruk().str(model->sourceRow(r), kolon) == oncekiOdak) {
            odak = r;
            break;
        }
    satiraOdaklan(odak);
    // The announcement runs after the focus is restored; its alert text is built after
    // navigator->son(), so it reads whichever row has the focus by then.
    qrySiparisKontrolAfterOpen();
}

void TSiparisOnaySayfasi::qrySiparisKontrolAfterOpen()
{
    // Without hooks, widget visibility and Qt's application state stand in for "queue in front"
    // and "program active".
    const bool onunde = kuyrukOnunde ? kuyrukOnunde() : isVisible();
    const bool etkin = programEtkin ? programEtkin() : QGuiApplication::applicationState() == Qt::ApplicationActive;
    const int adet = kuyruk().rowCount();
    // The decision itself lives in OnayDuyurusuKarari; this method only carries out its three
    // flags with the current row count.
    const OnayDuyurusu d = OnayDuyurusuKarari(onunde, etkin, adet, chkSes->isChecked(), chkMesaj->isChecked());
    if (d.sonSatiraGit)
        navigator->son();
    // No sound plays while sesCal is empty, even when the rule asks for it.
    if (d.sesCal && sesCal)
        sesCal();
    if (d.mesajGoster) {
        // The alert reads "cari_kodu cari_isim" of the focused row, with the row count as text.
        const QString mesaj = odakDegeri(QStringLiteral("cari_kodu")) + QLatin1Char(' ') + odakDegeri(QStringLiteral("cari_isim"));
        if (masaustuUyarisi)
            masaustuUyarisi(mesaj, QString::number(adet));
        else
            PopupMessage(mesaj, QString::number(adet));
    }
}

void TSiparisOnaySayfasi::tmrSiparisOnayTimer()
{
    try {
        // Also used by Yenile and by the lock dialog's refresh hook.
        qrySiparisKontrolAc();
    } catch (const std::exception &e) {
        // The next tick tries again; a box every minute would bury the desk.
        qWarning("Onay kuyruğu yenilenemedi: %s", e.what());
    }
}

void TSiparisOnaySayfasi::btnYenileClick()
{
    // Goes through the timer path, so a failed manual refresh is logged, not shown.
    tmrSiparisOnayTimer();
}

void TSiparisOnaySayfasi::btnSiparisAcClick()
{
    // Built before the checks, so the dimming is off even for the early returns and comes back
    // when the method leaves.
    KarartmaKapali karartmaKapali(modalKarartma);
    // With an empty queue or no focused row there is nothing to open.
    if (kuyruk().isEmpty() || odakSatiri() < 0)
        return;
    // A locked order gets a warning only: no detail and no reload.
    if (siparisonay::kilitli(odakDegeri(QStringLiteral("kilitli")))) {
        UyariGoster(QStringLiteral("Sipariş Kilitlenmiş işlem yapamazsınız..."), Dikkat);
        return;
    }
    if (siparisDetay)
        siparisDetay(odakDegeri(QStringLiteral("siparis_no")));
    // Reloads after the detail returns so the queue reflects the order's new state; a database
    // error here reaches hataIsle through the wrapper.
    qrySiparisKontrolAc();
}

void TSiparisOnaySayfasi::btnKilitleClick()
{
    if (kuyruk().isEmpty() || odakSatiri() < 0)
        return;
    // The dialog lives on the stack, so kilitDialoguGoster must be done with it before this method
    // returns.
    TfrmSiparisKilit dialog(m_db, m_user, m_properties, this);
    // The dialog starts from the focused row's lock flag, password, order number and lock text.
    dialog.fkilit = odakDegeri(QStringLiteral("kilitli"));
    dialog.fsifre = odakDegeri(QStringLiteral("kilit_sifre"));
    dialog.edtSiparisNo->setText(odakDegeri(QStringLiteral("siparis_no")));
    dialog.mmSebep->setPlainText(odakDegeri(QStringLiteral("KILIT_ACIKLAMA")));
    // The change is stored when this runs: a queue that cannot be read now shows it at the next tick.
    dialog.kuyruguYenile = [this] { tmrSiparisOnayTimer(); };
    if (kilitDialoguGoster)
        kilitDialoguGoster(dialog);
}

bool TSiparisOnaySayfasi::hataGosterilebilir() const
{
    // With no focused row, alanDegeri gets -1 and returns empty, so the answer is false.
    return alanDegeri(odakSatiri(), QStringLiteral("ONAYLANMIS")).trimmed() == QLatin1String("X");
}

void TSiparisOnaySayfasi::mmHataGosterClick()
{
    // Checked again when triggered; hataGoster then receives the order number and the stored
    // HATAACK text.
    if (!hataGosterilebilir())
        return;
    if (hataGoster)
        hataGoster(odakDegeri(QStringLiteral("siparis_no")), odakDegeri(QStringLiteral("HATAACK")));
}

/*
 * Moves basket lines from the current customer to another one the user may serve. The upper group
 * shows the caller's fCariKod and fCariIsim. The lower box takes the new code, either typed or
 * chosen through rehber. Leaving that box, or picking a code, runs txtyeniCariKodExit, which looks
 * the code up through AktarilabilirCari and shows its name. "Değiştir" repeats that lookup, asks
 * for confirmation, and only then runs the move procedure and accepts.
 */
#include "orders/frmSepetCariDegistirme.h"

#include "common/HataYakalayici.h"
#include "core/Messages.h"
#include "core/ProgramUser.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

TfrmSepetCariDegistirme::TfrmSepetCariDegistirme(const db::Database &db, const TProgramUser &user, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_db(db)
    , m_user(user)
{
    setObjectName(QStringLiteral("frmSepetCariDegistirme"));
    setWindowTitle(QStringLiteral("Sepette seçili ürünleri Farklı Cariye Aktarma"));
    setMinimumWidth(460);
    auto *duzen = new QVBoxLayout(this);

    // Builds a named line edit owned by the dialog; the read-only ones only show values set by
    // code.
    auto kutu = [this](const char *ad, bool saltOkunur) {
        auto *k = new QLineEdit(this);
        k->setObjectName(QLatin1String(ad));
        k->setReadOnly(saltOkunur);
        return k;
    };
    grpSepetCari = new QGroupBox(QStringLiteral("Sepet Cari Bilgileri"), this);
    grpSepetCari->setObjectName(QStringLiteral("grpSepetCari"));
    auto *ust = new QFormLayout(grpSepetCari);
    txtCariKod = kutu("txtCariKod", true);
    txtCariIsim = kutu("txtCariIsim", true);
    ust->addRow(QStringLiteral("Cari Kod"), txtCariKod);
    ust->addRow(QStringLiteral("Cari İsim"), txtCariIsim);
    duzen->addWidget(grpSepetCari);

    grpYeniCari = new QGroupBox(QStringLiteral("Değiştirilecek Cari Bilgiler"), this);
    grpYeniCari->setObjectName(QStringLiteral("grpYeniCari"));
    auto *alt = new QFormLayout(grpYeniCari);
    txtyeniCariKod = kutu("txtyeniCariKod", false);
    // The dialog filters the box's own events so that eventFilter can see it losing the focus.
    txtyeniCariKod->installEventFilter(this);
    btnRehber = new QPushButton(QStringLiteral("..."), this);
    btnRehber->setObjectName(QStringLiteral("btnRehber"));
    btnRehber->setFixedWidth(30);
    // No button here is an auto-default, so Enter in the code box does not press "Değiştir" or
    // "İptal".
    btnRehber->setAutoDefault(false);
    auto *kodSatiri = new QHBoxLayout;
    kodSatiri->addWidget(txtyeniCariKod);
    kodSatiri->addWidget(btnRehber);
    alt->addRow(QStringLiteral("Cari Kod"), kodSatiri);
    txtyeniCariisim = kutu("txtyeniCariisim", true);
    alt->addRow(QStringLiteral("Cari İsim"), txtyeniCariisim);
    duzen->addWidget(grpYeniCari);

    btnEvet = new QPushButton(QStringLiteral("Değiştir"), this);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setAutoDefault(false);
    btnHayir = new QPushButton(QStringLiteral("İptal"), this);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    btnHayir->setAutoDefault(false);
    auto *dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(btnEvet);
    dugmeler->addWidget(btnHayir);
    duzen->addLayout(dugmeler);

    connect(btnRehber, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::btnRehberClick);
    connect(btnEvet, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::btnEvetClick);
    connect(btnHayir, &QPushButton::clicked, this, &TfrmSepetCariDegistirme::btnHayirClick);

    // The default lookup is modal on this dialog and is built with the dialog's database; callers
    // may replace it before use.
    rehber = [this](TRehberListType tur, const QStringList &kisit) {
        return TRehber::RehberCreate(m_db, tur, false, kisit, this);
    };
}

void TfrmSepetCariDegistirme::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restore. They do not
    // reload the fields, so only show() or exec() copies the caller's values in.
    if (!event->spontaneous())
        FormShow();
}

void TfrmSepetCariDegistirme::FormShow()
{
    txtCariKod->setText(fCariKod);
    txtCariIsim->setText(fCariIsim);
    txtyeniCariKod->setFocus();
}

bool TfrmSepetCariDegistirme::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtyeniCariKod && event->type() == QEvent::FocusOut) {
        // Leaving the box for another control of this window; not the window losing the focus to
        // a message or a lookup.
        const Qt::FocusReason neden = static_cast<QFocusEvent *>(event)->reason();
        // isVisible keeps the check from running while the dialog is being hidden or closed.
        if (neden != Qt::ActiveWindowFocusReason && neden != Qt::PopupFocusReason && isVisible())
            txtyeniCariKodExit();
    }
    // The event still goes on to the box, which needs it to update its own focus state.
    return QDialog::eventFilter(watched, event);
}

void TfrmSepetCariDegistirme::kutuyaDon()
{
    // After the focus change that is under way.
    QTimer::singleShot(0, txtyeniCariKod, [kutu = txtyeniCariKod] { kutu->setFocus(); });
}

std::optional<QString> TfrmSepetCariDegistirme::AktarilabilirCari(const db::Database &db, const TProgramUser &user,
                                                                  const QString &cariKod)
{
    // The statement is built as lines joined by newlines. Only the code and the sales rep code are
    // bound as parameters.
    QStringList satirlar{QStringLiteral("SELECT CARI_KOD,CARI_ISIM FROM TB_CARISABIT WHERE CARI_KOD=:CARIKOD")};
    db::Params parametreler{{QStringLiteral("CARIKOD"), cariKod}};
    // A user with no CariPlasiyerKodu is not limited to one rep's customers.
    if (!user.CariPlasiyerKodu.isEmpty()) {
        satirlar << QStringLiteral("AND PLASIYER_KODU =:PLASIYERKODU");
        parametreler.push_back({QStringLiteral("PLASIYERKODU"), user.CariPlasiyerKodu});
    }
    // The rep's restriction is written against the customer list of his lookups: a typed code
    // must be one that lookup would offer him.
    QStringList kisit;
    // Blank restriction lines are dropped, so a list of only blank lines adds no subquery at all.
    for (const QString &satir : user.PlasiyerCariKisit) {
        if (!satir.trimmed().isEmpty())
            kisit << satir;
    }
    if (!kisit.isEmpty())
        satirlar << QStringLiteral("AND CARI_KOD IN (SELECT cari_kod FROM VW_CARIBAKIYE WHERE 1=1") << kisit
                 << QStringLiteral(")");
    const db::ResultSet rs = db.query(satirlar.join(QLatin1Char('\n')), parametreler);
    // No row means the customer does not exist or falls outside one of the filters; the two cases
    // are not told apart.
    if (rs.isEmpty())
        return std::nullopt;
    return rs.str(0, QStringLiteral("CARI_ISIM"));
}

bool TfrmSepetCariDegistirme::txtyeniCariKodExit()
{
    const QString kod = txtyeniCariKod->text().trimmed();
    // The old name is cleared first, so a name never stays beside a code that no longer matches
    // it.
    txtyeniCariisim->clear();
    if (kod.isEmpty()) {
        kutuyaDon();
        return false;
    }
    try {
        // A lookup error is reported and then treated like an unknown code: the focus goes back to
        // the box.
        if (const auto isim = AktarilabilirCari(m_db, m_user, kod)) {
            txtyeniCariisim->setText(*isim);
            return true;
        }
    } catch (const std::exception &e) {
        hata::HataBildir(e);
    }
    kutuyaDon();
    return false;
}

void TfrmSepetCariDegistirme::btnRehberClick()
{
    // A caller that cleared rehber disables the "..." button's effect.
    if (!rehber)
        return;
    QString secilen;
    try {
        // The lookup is given the raw restriction lines, blanks included; AktarilabilirCari
        // filters them only for its own query.
        secilen = rehber(rbCari, m_user.PlasiyerCariKisit);
    } catch (const std::exception &e) {
        hata::HataBildir(e);
        return;
    }
    // An empty result means the lookup was cancelled, and the box keeps its previous code.
    if (secilen.isEmpty())
        return;
    txtyeniCariKod->setText(secilen);
    // The picked code is checked the same way as a typed one, so the name is shown or the focus
    // returns to the box.
    txtyeniCariKodExit();
}

bool TfrmSepetCariDegistirme::btnEvetClick()
{
    const QString yeni = txtyeniCariKod->text().trimmed();
    // Both codes are trimmed and compared without case, so "abc " against "ABC" counts as no
    // change and gets the same warning as an empty box.
    if (yeni.isEmpty() || yeni.compare(fCariKod.trimmed(), Qt::CaseInsensitive) == 0) {
        UyariGoster(QStringLiteral("Yeni cari Kod girmelisiniz."), Dikkat);
        return false;
    }
    try {
        // Checked again here: the box may not have been left since it was typed into.
        const auto isim = AktarilabilirCari(m_db, m_user, yeni);
        if (!isim) {
            txtyeniCariisim->clear();
            UyariGoster(QStringLiteral("Girilen cari kod bulunamadı ya da bu cari ile çalışma yetkiniz yok."), Dikkat);
            txtyeniCariKod->setFocus();
            return false;
        }
        txtyeniCariisim->setText(*isim);
        // Declining the question leaves the window open with nothing stored.
        if (!SorguGoster(QStringLiteral("Seçili ürünleri seçilen Cariye aktarılacak eminmisiniz !!...")))
            return false;
        // The user's lines carry his sales rep code, flag and terminal, as the basket shows them.
        m_db.exec(QStringLiteral("EXEC ap_SepetCariDegisim :EskiCariKod,:YeniCariKod,:PLASIYERKODU,:TumSepet,"
                                 ":PLASIYERMI,:TERMINALNO"),
                  {{QStringLiteral("EskiCariKod"), fCariKod},
                   {QStringLiteral("YeniCariKod"), yeni},
                   {QStringLiteral("PLASIYERKODU"), m_user.PlasiyerKodu},
                   {QStringLiteral("TumSepet"), fTumSepet},
                   {QStringLiteral("PLASIYERMI"), m_user.Plasiyermi},
                   {QStringLiteral("TERMINALNO"), m_user.TerninalNo}});
    } catch (const std::exception &e) {
        hata::HataBildir(e);
        return false;
    }
    // Reached only after the procedure ran without an exception; the caller then reloads the
    // basket.
    accept();
    return true;
}

void TfrmSepetCariDegistirme::btnHayirClick()
{
    reject();
}

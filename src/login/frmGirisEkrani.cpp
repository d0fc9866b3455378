/*
 * Builds and runs the modal login dialog. The constructor reads the installation's login kind,
 * terminal and user code, then lays out a picture with an information strip over the grid of code
 * and password boxes. Each non-spontaneous show reloads the remembered code, check boxes and
 * password from the settings file and tries the web picture. Every close passes through done,
 * which tries a login only on accept (guarded by m_kapanisKontrol); FormClose then writes the
 * check boxes and the remembered password back. The download, reachability, program-start and
 * update steps are std::function members filled by the constructor, so a caller may replace them
 * before exec.
 */
#include "frmGirisEkrani.h"

#include "DataListeModul.h"
#include "GirisSonuc.h"
#include "MusteriYukle.h"
#include "RememberedPassword.h"
#include "common/frmPreloader.h"
#include "common/frmTransfer.h"
#include "companydb/Passwords.h"
#include "core/Messages.h"
#include "core/ProgramDurumu.h"
#include "core/ProgramUser.h"
#include "core/Properties.h"
#include "core/Utilities.h"
#include "db/DbError.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <curl/curl.h>

namespace {

// The settings-file section that holds every login value read and written here.
const QString kGiris = QStringLiteral("Giris");
const QColor kKirmizi(0xC0, 0x00, 0x00);
constexpr int kPencereGenislik = 370;
constexpr int kPencereYukseklik = 463;
constexpr int kResimYukseklik = 364;

// "-1"/"0" as the settings file has always held them; older files may say "True"/"False".
bool iniMantiksal(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    // Text that is neither "true" nor an integer, such as "False" or an empty value, gives false;
    // any nonzero integer, "-1" included, gives true.
    bool number = false;
    const int value = t.toInt(&number);
    return number && value != 0;
}

QString iniMetni(bool value)
{
    // Writes the form that iniMantiksal reads back to the same value.
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

QFont yaziTipi(const QString &family, int pixelSize, bool bold = true)
{
    QFont font;
    // DejaVu Sans is used when the named family is not installed.
    font.setFamilies({family, QStringLiteral("DejaVu Sans")});
    // A size of zero or less keeps the default font size.
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

QLabel *kirmiziEtiket(const QString &name, const QString &text, const QFont &font, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kKirmizi);
    label->setPalette(palette);
    return label;
}

// A red, bold, underlined link; the click goes to the handler, not to a browser.
QLabel *baglantiEtiketi(const QString &name, const QString &text, QWidget *parent)
{
    // The text is HTML-escaped so that < or & show as written; kKirmizi.name() gives "#c00000" for
    // the colour.
    auto *label = new QLabel(QStringLiteral("<a href=\"#\" style=\"color:%1; font-weight:bold; "
                                            "text-decoration:underline;\">%2</a>")
                                 .arg(kKirmizi.name(), text.toHtmlEscaped()),
                             parent);
    label->setObjectName(name);
    // Only mouse activation of the link is enabled; the text cannot be selected.
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setFont(yaziTipi(QStringLiteral("Tahoma"), 12));
    return label;
}

// libcurl write callback: any return other than size*count makes curl abort the transfer, so a
// failed file write stops the download.
size_t dosyayaYaz(char *data, size_t size, size_t count, void *target)
{
    auto *file = static_cast<QSaveFile *>(target);
    const qint64 total = qint64(size * count);
    return file->write(data, total) == total ? size_t(total) : 0;
}

// One GET into the file; the file is replaced only by a complete answer.
bool resmiIndir(const QString &address, const QString &fileName)
{
    // QSaveFile writes to a temporary file; the target file is replaced only at commit.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    CURL *curl = curl_easy_init();
    // Returning without commit discards the temporary file, so the old file stays untouched.
    if (!curl)
        return false;
    const QByteArray url = address.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "InetURL:/1.0");
    // Timeouts work without signals, so curl installs no signal handlers in this process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // An HTTP status of 400 or more counts as a failure, instead of an error page being saved as
    // the picture.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    // At most 3 s to connect and 10 s in all, because the call runs on the window's thread and
    // blocks it meanwhile.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, 3000L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, 10000L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, 5L * 1024 * 1024); // a picture, not anything bigger
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, dosyayaYaz);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &file);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // On any curl error the partial download is dropped and the file on disk keeps its previous
    // content.
    if (result != CURLE_OK) {
        file.cancelWriting();
        return false;
    }
    // commit can still fail, for example when the old file cannot be replaced.
    return file.commit();
}

} // namespace

// The flags give a fixed-size window with a title bar and close box only.
TfrmGirisEkrani::TfrmGirisEkrani(TDataListeModul &data, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_data(data)
{
    // Makes the girisekrani resources available before any ":/" path is loaded below.
    Q_INIT_RESOURCE(girisekrani);
    setObjectName(QStringLiteral("frmGirisEkrani"));
    setWindowTitle(QStringLiteral("Giriş"));

    // The seams are filled before the first show, so a caller can replace them between
    // construction and exec.
    sifreKasasi = CredentialStore::system();
    urlKontrol = [](const QString &address) { return UrlKontrol(address); };
    dosyaIndir = resmiIndir;
    programBaslat = [](const QString &program, const QString &folder) {
        return QProcess::startDetached(program, {}, folder);
    };

    // FormCreate: the installation's identity and kind.
    TProperties &props = m_data.properties();
    TProgramUser &user = m_data.user();
    // fGirisSekli later decides whether chkLocal is shown and whether MusteriYukle runs after an
    // accepted login.
    fGirisSekli = props.KurulumGirisTuru();
    user.TerninalNo = props.KurulumTerminalNo();
    user.KullaniciKodu = props.KurulumKullaniciKodu();

    arayuzuKur();
    // The labels exist only after arayuzuKur, so their texts are set after it.
    lblVersiyon->setText(QStringLiteral("Versiyon: ") + VersiyonGetir(QCoreApplication::applicationFilePath()));
    lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(user.TerninalNo));
    // chkLocal is shown only to sales-rep installations, yet FormCloseQuery applies its state for
    // every kind.
    chkLocal->setVisible(fGirisSekli == GirisPlasiyer);
    // The built-in picture stays until FormShow tries the web one.
    GomuluResmiGoster();
}

TfrmGirisEkrani::~TfrmGirisEkrani() = default;

void TfrmGirisEkrani::arayuzuKur()
{
    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setScaledContents(true); // stretched over the whole picture area
    // Always 364 px high, whatever the picture's size, because the pixmap is scaled to the label.
    ImageLogo->setFixedHeight(kResimYukseklik);
    ImageLogo->setMinimumWidth(kPencereGenislik);
    // A layout on the label itself pins the information strip to the picture's lower edge, with
    // the stretch above it.
    auto *resimDuzeni = new QVBoxLayout(ImageLogo);
    resimDuzeni->setContentsMargins(0, 0, 0, 0);
    resimDuzeni->addStretch();
    resimDuzeni->addWidget(bilgiSeridiKur());

    auto *duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(ImageLogo);
    duzen->addWidget(girisAlaniKur());
    // The designed size, grown only when the fonts need more room.
    duzen->setSizeConstraint(QLayout::SetFixedSize);

    // The caret starts in the password box; Enter walks the same chain (see eventFilter).
    setTabOrder(edtKullaniciSifre, edtKullaniciKodu);
    setTabOrder(edtKullaniciKodu, btnEvet);
    setTabOrder(btnEvet, btnHayir);
    setTabOrder(btnHayir, chkSifre);
    setTabOrder(chkSifre, chkLocal);
    // The filter is installed only on the boxes and check boxes; the buttons keep their own Enter
    // handling.
    for (QWidget *w : {static_cast<QWidget *>(edtKullaniciSifre), static_cast<QWidget *>(edtKullaniciKodu),
                       static_cast<QWidget *>(chkSifre), static_cast<QWidget *>(chkLocal)})
        w->installEventFilter(this);
}

// The lower edge of the picture: maker, version, terminal and the two links, on a light strip so
// that the red texts stay readable on any picture.
QWidget *TfrmGirisEkrani::bilgiSeridiKur()
{
    // Parented to ImageLogo, so the strip is drawn over the picture, not below it.
    pnlBilgi = new QFrame(ImageLogo);
    pnlBilgi->setObjectName(QStringLiteral("pnlBilgi"));
    // An alpha of 226 of 255 leaves the strip about 89 % opaque.
    pnlBilgi->setStyleSheet(QStringLiteral("QFrame#pnlBilgi { background: rgba(255, 255, 255, 226); "
                                           "border-top: 1px solid rgba(0, 0, 0, 45); }"));

    Label1 = kirmiziEtiket(QStringLiteral("Label1"), QStringLiteral("QIV YAZILIM"),
                           yaziTipi(QStringLiteral("Verdana"), 16), pnlBilgi);
    lblVersiyon = kirmiziEtiket(QStringLiteral("lblVersiyon"), QString(), yaziTipi(QStringLiteral("Tahoma"), 13), pnlBilgi);
    lblVersiyon->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTerminal = kirmiziEtiket(QStringLiteral("lblTerminal"), QString(), yaziTipi(QStringLiteral("Tahoma"), 12), pnlBilgi);
    LinkLabel = baglantiEtiketi(QStringLiteral("LinkLabel"), QStringLiteral("Yardım"), pnlBilgi);
    // linkActivated passes the href "#", which the lambda ignores.
    connect(LinkLabel, &QLabel::linkActivated, this, [this] { LinkLabelClick(); });
    lblPortKontrol = baglantiEtiketi(QStringLiteral("lblPortKontrol"), QStringLiteral("Port Kontrol"), pnlBilgi);
    connect(lblPortKontrol, &QLabel::linkActivated, this, [this] { lblPortKontrolClick(); });

    auto *grid = new QGridLayout(pnlBilgi);
    grid->setContentsMargins(12, 6, 12, 6);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    grid->addWidget(Label1, 0, 0);
    // The version spans columns 1 and 2, above both links.
    grid->addWidget(lblVersiyon, 0, 1, 1, 2);
    grid->addWidget(lblTerminal, 1, 0);
    grid->addWidget(LinkLabel, 1, 1, Qt::AlignRight);
    grid->addWidget(lblPortKontrol, 1, 2, Qt::AlignRight);
    // Only column 0 stretches, so the links stay packed at the right.
    grid->setColumnStretch(0, 1);
    return pnlBilgi;
}

QWidget *TfrmGirisEkrani::girisAlaniKur()
{
    auto *alan = new QWidget(this);
    alan->setObjectName(QStringLiteral("pnlGiris"));
    // At least 99 px (463 minus 364): the rest of the designed window height.
    alan->setMinimumHeight(kPencereYukseklik - kResimYukseklik);

    cxLabel2 = new QLabel(QStringLiteral("Kullanıcı Kodu"), alan);
    cxLabel2->setObjectName(QStringLiteral("cxLabel2"));
    edtKullaniciKodu = new QLineEdit(alan);
    edtKullaniciKodu->setObjectName(QStringLiteral("edtKullaniciKodu"));
    cxLabel2->setBuddy(edtKullaniciKodu);
    cxLabel3 = new QLabel(QStringLiteral("Kullanıcı Şifresi"), alan);
    cxLabel3->setObjectName(QStringLiteral("cxLabel3"));
    edtKullaniciSifre = new QLineEdit(alan);
    edtKullaniciSifre->setObjectName(QStringLiteral("edtKullaniciSifre"));
    edtKullaniciSifre->setEchoMode(QLineEdit::Password);
    cxLabel3->setBuddy(edtKullaniciSifre);

    chkSifre = new QCheckBox(QStringLiteral("Şifremi Hatırla"), alan);
    chkSifre->setObjectName(QStringLiteral("chkSifre"));
    chkLocal = new QCheckBox(QStringLiteral("Local"), alan);
    chkLocal->setObjectName(QStringLiteral("chkLocal"));

    btnEvet = new QPushButton(QStringLiteral("Giriş"), alan);
    btnEvet->setObjectName(QStringLiteral("btnEvet"));
    btnEvet->setDefault(true);
    btnHayir = new QPushButton(QStringLiteral("Vazgeç"), alan);
    btnHayir->setObjectName(QStringLiteral("btnHayir"));
    for (QPushButton *b : {btnEvet, btnHayir})
        b->setMinimumWidth(86);
    // Both buttons end in done, so accept runs the login check and reject still saves the check
    // boxes.
    connect(btnEvet, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHayir, &QPushButton::clicked, this, &QDialog::reject);

    auto *secenekler = new QHBoxLayout;
    secenekler->setSpacing(16);
    secenekler->addWidget(chkSifre);
    secenekler->addWidget(chkLocal);
    secenekler->addStretch();

    auto *grid = new QGridLayout(alan);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(5);
    grid->addWidget(cxLabel2, 0, 0);
    grid->addWidget(edtKullaniciKodu, 0, 1);
    grid->addWidget(btnEvet, 0, 2);
    grid->addWidget(cxLabel3, 1, 0);
    grid->addWidget(edtKullaniciSifre, 1, 1);
    grid->addWidget(btnHayir, 1, 2);
    // The check boxes sit under the boxes and buttons, across columns 1 and 2.
    grid->addLayout(secenekler, 2, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    return alan;
}

void TfrmGirisEkrani::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring a minimised window;
    // only the show started by the program reloads the values.
    if (!event->spontaneous())
        FormShow();
}

void TfrmGirisEkrani::FormShow()
{
    // Arms the close check; before the first show, a close request goes through with no login
    // attempt.
    m_kapanisKontrol = true;
    // The picture is fetched again on every show, before the boxes are filled.
    GirisResmiYukle();

    const QString dosya = m_data.properties().AyarlarDosyasi();
    edtKullaniciKodu->setText(IniOku(dosya, kGiris, QStringLiteral("bayi_kodu")));
    // A missing key defaults to "False", which iniMantiksal reads as false.
    chkLocal->setChecked(iniMantiksal(IniOku(dosya, kGiris, QStringLiteral("local"), QStringLiteral("False"))));
    chkSifre->setChecked(iniMantiksal(IniOku(dosya, kGiris, QStringLiteral("PassChk"), QStringLiteral("False"))));
    lblTerminal->setText(QStringLiteral("Terminal : ") + QString::number(m_data.user().TerninalNo));
    // The remembered password is read only when PassChk is set; otherwise the box is emptied.
    edtKullaniciSifre->setText(chkSifre->isChecked() ? hatirlananSifre().read() : QString());
    edtKullaniciSifre->setFocus();
}

// The web picture when the deployment asks for it and it can be fetched; any failure keeps the
// built-in picture, so the window never shows an empty area.
void TfrmGirisEkrani::GirisResmiYukle()
{
    const TProperties &props = m_data.properties();
    // A seam cleared by the caller skips the web picture entirely.
    if (props.GirisResmi() && urlKontrol && dosyaIndir) {
        QString web = props.CompanyWeb().trimmed();
        // Trailing slashes are stripped, so an address ending in "//" still gets exactly one slash
        // before "qiv/giris.jpg".
        while (web.endsWith(QLatin1Char('/')))
            web.chop(1);
        const QString adres = web + QStringLiteral("/qiv/giris.jpg");
        const QDir program(props.ProgramKlasoru());
        const QString dosya = program.filePath(QStringLiteral("Media/Giris.jpg"));
        // Short-circuit order: when the address is unreachable, no folder is made and nothing is
        // downloaded.
        if (urlKontrol(adres) && program.mkpath(QStringLiteral("Media")) && dosyaIndir(adres, dosya)) {
            QPixmap resim;
            // A downloaded file that is not a loadable picture also falls back to the built-in
            // one; the file stays on disk.
            if (resim.load(dosya)) {
                ImageLogo->setPixmap(resim);
                return;
            }
        }
    }
    GomuluResmiGoster();
}

void TfrmGirisEkrani::GomuluResmiGoster()
{
    ImageLogo->setPixmap(QPixmap(QStringLiteral(":/login/giris.png")));
}

RememberedPassword TfrmGirisEkrani::hatirlananSifre() const
{
    // Built anew on each call from the current settings-file path and the credential store.
    return RememberedPassword(m_data.properties().AyarlarDosyasi(), sifreKasasi);
}

bool TfrmGirisEkrani::eventFilter(QObject *watched, QEvent *event)
{
    // Key preview: Enter in a box or on a check box goes on to the next control. On a button it
    // presses that button, which the button does itself.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries KeypadModifier, which is masked out; Shift+Enter or Ctrl+Enter
        // reach the control unchanged.
        if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            // Returning true consumes the key, so it does not also press the default button.
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmGirisEkrani::done(int result)
{
    // A refused close leaves the dialog open and skips FormClose.
    if (!FormCloseQuery(result))
        return;
    // FormClose runs after the dialog has closed, using what the boxes hold at that moment.
    QDialog::done(result);
    FormClose();
}

// Every close request passes here. While one is being checked, a second one (the close box
// pressed during a slow login) is let through.
bool TfrmGirisEkrani::FormCloseQuery(int result)
{
    // The guard is off before the first show and while a check is already running.
    if (!m_kapanisKontrol)
        return true;
    m_kapanisKontrol = false;
    ProgramDurumu::GirisYapildi = false;
    // The local-connection choice is applied on every close request, a cancel included, before any
    // login attempt.
    m_data.properties().setLocalConnection(chkLocal->isChecked());
    // Only an accept tries a login; a reject or the close box closes at once.
    const bool kapat = result == QDialog::Accepted ? GirisDene() : true;
    // Re-armed whatever the result, so the next request is checked again.
    m_kapanisKontrol = true;
    return kapat;
}

bool TfrmGirisEkrani::GirisDene()
{
    ProgramDurumu::GirisYapildi = false;
    // An update that ran ends the program, so the window simply closes.
    if (guncelle && guncelle())
        return true; // the program ends: the logged-in flag stays false

    const QString kod = edtKullaniciKodu->text();
    const QString sifre = edtKullaniciSifre->text();
    try {
        int sonuc = 0;
        {
            // The preloader lives only for this block and is gone before any message appears.
            TfrmPreloader bekle(this);
            bekle.Goster();
            sonuc = m_data.KullaniciGirisTest(kod, sifre, fGirisSekli, false);
        }
        // Every code other than GirisKabul is turned into a message and a stay-or-close decision
        // by GirisSonucuYorumla.
        if (sonuc == GirisKabul)
            return GirisKabulEt(kod, sifre);
        const GirisSonucKarari karar = GirisSonucuYorumla(sonuc);
        if (!karar.mesaj.isEmpty())
            UyariGoster(karar.mesaj, Dikkat);
        // acikKalsin true keeps the window open for another try; false closes it without a login.
        return !karar.acikKalsin;
    } catch (const db::DbError &e) {
        // MusteriYukle can throw after GirisKabulEt has set the flag, so the flag is cleared again
        // here.
        ProgramDurumu::GirisYapildi = false;
        UyariGoster(QStringLiteral("Hata : ") + e.message(), Dikkat);
    } catch (const std::exception &e) {
        ProgramDurumu::GirisYapildi = false;
        UyariGoster(QStringLiteral("Hata : ") + QString::fromUtf8(e.what()), Dikkat);
    }
    return false; // the attempt ended with an error: the window stays for another try
}

bool TfrmGirisEkrani::GirisKabulEt(const QString &kod, const QString &sifre)
{
    TProgramUser &user = m_data.user();
    const QString dosya = m_data.properties().AyarlarDosyasi();
    // The code is saved only on an accepted login, so a failed try leaves the previous code in the
    // file.
    IniYaz(dosya, kGiris, QStringLiteral("bayi_kodu"), kod);
    // A sales rep's record carries terminal 1 after the login procedure, so that is written.
    IniYaz(dosya, kGiris, QStringLiteral("Terminal"), QString::number(user.TerninalNo));
    ProgramDurumu::GirisYapildi = true;
    // Only dealer logins load their customer record.
    if (fGirisSekli == GirisCari)
        MusteriYukle(m_data.dbSirket, user, kod);
    // Exact text, case included: "ILK" is not the initial password.
    ProgramDurumu::SifreDegistir = sifre == companydb::kIlkSifre;
    return true;
}

// After every accepted close, whatever closed the window: unticking "Şifremi Hatırla" and
// cancelling still erases the remembered password.
void TfrmGirisEkrani::FormClose()
{
    // These writes happen whatever the login result, a cancel included.
    const QString dosya = m_data.properties().AyarlarDosyasi();
    IniYaz(dosya, kGiris, QStringLiteral("local"), iniMetni(chkLocal->isChecked()));
    IniYaz(dosya, kGiris, QStringLiteral("PassChk"), iniMetni(chkSifre->isChecked()));
    // The stored text is whatever the box holds, so with the tick set, a password from a failed
    // login that closed the window is kept too.
    hatirlananSifre().write(chkSifre->isChecked(), edtKullaniciSifre->text());
}

void TfrmGirisEkrani::LinkLabelClick()
{
    // Only the copy beside the program: a file of that name in the working folder or on the
    // search path is never started.
    const QString klasor = QDir(m_data.properties().ProgramKlasoru()).absolutePath();
    const QString program = QDir(klasor).filePath(uzakDestekProgrami());
    // isFile is false both for a missing path and for a folder of that name.
    if (!QFileInfo(program).isFile()) {
        UyariGoster(QStringLiteral("Uzak destek programı bulunamadı. %1 dosyası program klasöründe olmalı: %2")
                        .arg(uzakDestekProgrami(), QDir::toNativeSeparators(klasor)),
                    Dikkat);
        return;
    }
    // An unset seam counts as a failed start and shows the same message.
    if (!programBaslat || !programBaslat(program, klasor))
        UyariGoster(QStringLiteral("Uzak destek programı başlatılamadı: %1").arg(QDir::toNativeSeparators(program)),
                    Dikkat);
}

void TfrmGirisEkrani::lblPortKontrolClick()
{
    // Modal: the login window waits until the transfer window is closed.
    TfrmTransfer transfer(m_data.properties(), this);
    transfer.exec();
}

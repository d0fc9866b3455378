/*
 * Shows the stored pictures of one product, one tab each, and can step through a product list to
 * show the previous or next product. TGridStokListesi lets an item view act as a TStokListesi: it
 * moves the view's current row and reads the code and name from two columns of that row.
 * ResimAlani decodes one picture and switches between natural size and fitted-to-tab on a left
 * click. TfrmResim fills its fields from sStok and sIsim on a non-spontaneous show, then reloads
 * the tabs for the code in edtKod. It does the same after each Geri or İleri, always clearing the
 * old tabs first and passing database errors to hataGoster.
 */
#include "frmResim.h"

#include "common/HataYakalayici.h"
#include "db/DbError.h"

#include <QAbstractItemView>
#include <QBuffer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

TStokListesi::~TStokListesi() = default;

TGridStokListesi::TGridStokListesi(QAbstractItemView *view, int kodSutunu, int adSutunu)
    : m_view(view), m_kod(kodSutunu), m_ad(adSutunu)
{
}

// Moves the view's current row by delta and keeps its column. With no current index it counts from
// row 0 and column 0. A target outside 0..rowCount()-1 returns false and leaves the row unchanged.
// For example, current row 4 with delta -1 selects row 3, while row 0 with delta -1 gives -1 and
// fails.
bool TGridStokListesi::git(int delta)
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model)
        return false;
    const QModelIndex current = m_view->currentIndex();
    const int row = (current.isValid() ? current.row() : 0) + delta;
    if (row < 0 || row >= model->rowCount())
        return false;
    m_view->setCurrentIndex(model->index(row, current.isValid() ? current.column() : 0));
    return true;
}

// Reads the display text of the given column in the current row. It returns an empty string when
// the view has no model or no current row.
QString TGridStokListesi::deger(int column) const
{
    QAbstractItemModel *model = m_view ? m_view->model() : nullptr;
    if (!model || !m_view->currentIndex().isValid())
        return QString();
    return model->index(m_view->currentIndex().row(), column).data(Qt::DisplayRole).toString();
}

bool TGridStokListesi::Onceki() { return git(-1); }
bool TGridStokListesi::Sonraki() { return git(+1); }
QString TGridStokListesi::StokKodu() const { return deger(m_kod); }
QString TGridStokListesi::StokAdi() const { return deger(m_ad); }

namespace {

// One picture on its tab: natural size (scrollable) or fitted to the tab, switched by a click.
class ResimAlani : public QScrollArea {
public:
    // The label is created without a parent, and setWidget gives the scroll area ownership of it.
    // A right click brings up no context menu, and the left click is used to switch the size mode.
    explicit ResimAlani(QWidget *parent)
        : QScrollArea(parent), m_label(new Tiklanan(this))
    {
        setAlignment(Qt::AlignCenter);
        setFrameShape(QFrame::NoFrame);
        setBackgroundRole(QPalette::Base);
        setContextMenuPolicy(Qt::PreventContextMenu);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->setCursor(Qt::PointingHandCursor);
        setWidget(m_label);
    }

    // Decodes the picture by its extension; false when the data is not such a picture.
    bool yukle(const QString &uzanti, const QByteArray &bilgi)
    {
        if (uzanti == QLatin1String("GIF")) {
            // QMovie reads from a device rather than from a byte array, so the bytes are wrapped
            // in a buffer owned by this widget. The buffer then lives as long as the movie.
            auto *buffer = new QBuffer(this);
            buffer->setData(bilgi);
            m_movie = new QMovie(buffer, QByteArrayLiteral("gif"), this);
            if (!m_movie->isValid())
                return hatali();
            m_label->setMovie(m_movie);
            m_movie->start();
            // The natural size is taken from the first frame after start(). goster() scales every
            // later frame to the size derived from it.
            m_dogal = m_movie->currentPixmap().size();
        } else {
            // These are the extensions that are decoded as still pictures. The lookup is exact, so
            // the extension must already be upper case and trimmed.
            static const QHash<QString, const char *> formats{
                {QStringLiteral("BMP"), "BMP"}, {QStringLiteral("JPG"), "JPG"}, {QStringLiteral("PNG"), "PNG"}};
            const auto format = formats.constFind(uzanti);
            // An unknown extension gives no picture and no error note. m_dogal stays empty, so
            // goster() does nothing for this tab.
            if (format == formats.cend())
                return true; // other extensions stay empty
            if (!m_pixmap.loadFromData(bilgi, *format))
                return hatali();
            m_dogal = m_pixmap.size();
        }
        goster();
        return true;
    }

    // Toggles between natural size and fit-to-tab and redraws at once. It is called by the label
    // on a left-button release.
    void degistir()
    {
        m_sigdir = !m_sigdir;
        goster();
    }

    bool sigdirilmis() const { return m_sigdir; }

protected:
    // Only fit mode depends on the viewport size, so only fit mode is redrawn on resize. At
    // natural size the scroll bars handle the change.
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        if (m_sigdir)
            goster();
    }

private:
    class Tiklanan : public QLabel {
    public:
        explicit Tiklanan(ResimAlani *area) : m_area(area) {}

    protected:
        void mouseReleaseEvent(QMouseEvent *event) override
        {
            if (event->button() == Qt::LeftButton)
                m_area->degistir();
            QLabel::mouseReleaseEvent(event);
        }

    private:
        ResimAlani *m_area;
    };

    // Replaces the picture with a note and sizes the label to the text. m_dogal stays empty, so
    // later goster() calls leave the note alone.
    bool hatali()
    {
        m_movie = nullptr;
        m_label->setText(QStringLiteral("Resim okunamadı"));
        m_label->adjustSize();
        return false;
    }

    // In fit mode the natural size is scaled to the viewport, keeping the aspect ratio, and small
    // pictures are enlarged too. For example, 1000x500 in an 800x600 viewport becomes 800x400, and
    // 200x100 also becomes 800x400. Resizing the label to the result is what makes the scroll area
    // show scroll bars at natural size.
    void goster()
    {
        if (m_dogal.isEmpty())
            return;
        const QSize size = m_sigdir ? m_dogal.scaled(viewport()->size(), Qt::KeepAspectRatio) : m_dogal;
        if (m_movie)
            m_movie->setScaledSize(size);
        else
            m_label->setPixmap(m_sigdir ? m_pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation) : m_pixmap);
        m_label->resize(size);
    }

    Tiklanan *m_label;
    QPixmap m_pixmap;
    QMovie *m_movie = nullptr;
    QSize m_dogal;
    bool m_sigdir = false;
};

const char *kResimStyle =
    "QWidget#pnlArka { background: #F3F4F7; }"
    "QLabel.baslik { color: #3A4250; font-weight: bold; }";

} // namespace

// The dialog is a tool window with only a title and a close button.
TfrmResim::TfrmResim(const db::Database &db, QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_db(db)
{
    setObjectName(QStringLiteral("frmResim"));
    setWindowTitle(QStringLiteral("Stok Resim"));
    setStyleSheet(QLatin1String(kResimStyle));
    resize(983, 654);

    m_arka = new QWidget(this);
    m_arka->setObjectName(QStringLiteral("pnlArka"));
    // WA_StyledBackground makes this plain QWidget paint the pnlArka background from the style
    // sheet. The event filter lets the window be dragged by this panel.
    m_arka->setAttribute(Qt::WA_StyledBackground);
    m_arka->installEventFilter(this);

    auto *lblKod = new QLabel(QStringLiteral("Stok Kodu"), m_arka);
    // The "class" property is what the QLabel.baslik selector in the style sheet matches.
    lblKod->setProperty("class", QStringLiteral("baslik"));
    edtKod = new QLineEdit(m_arka);
    edtKod->setObjectName(QStringLiteral("edtKod"));
    edtKod->setReadOnly(true);
    edtKod->setMinimumWidth(220);
    edtIsim = new QPlainTextEdit(m_arka);
    edtIsim->setObjectName(QStringLiteral("edtIsim"));
    edtIsim->setReadOnly(true);
    edtIsim->setFixedHeight(48);
    edtIsim->setMinimumWidth(420);
    btnGeri = new QPushButton(QStringLiteral("Geri"), m_arka);
    btnGeri->setObjectName(QStringLiteral("btnGeri"));
    btnIleri = new QPushButton(QStringLiteral("İleri"), m_arka);
    btnIleri->setObjectName(QStringLiteral("btnIleri"));
    btnGeri->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    btnIleri->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    btnIleri->setLayoutDirection(Qt::RightToLeft); // the arrow after the text
    btnTamam = new QPushButton(QStringLiteral("Tamam"), m_arka);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    // With autoDefault off, a focused button does not become the dialog's default, so Enter does
    // not press Geri, İleri or Tamam.
    for (QPushButton *b : {btnGeri, btnIleri, btnTamam}) {
        b->setAutoDefault(false);
        b->setMinimumSize(90, 30);
    }
    pageResim = new QTabWidget(m_arka);
    pageResim->setObjectName(QStringLiteral("pageResim"));
    pageResim->setDocumentMode(true);

    auto *top = new QGridLayout;
    top->addWidget(lblKod, 0, 0);
    top->addWidget(edtKod, 0, 1);
    top->addWidget(edtIsim, 1, 0, 1, 2);
    // The empty stretching column 2 pushes Geri and İleri to the right edge. Both buttons span the
    // two rows and sit on the bottom line.
    top->setColumnStretch(2, 1);
    top->addWidget(btnGeri, 0, 3, 2, 1, Qt::AlignBottom);
    top->addWidget(btnIleri, 0, 4, 2, 1, Qt::AlignBottom);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnTamam);
    auto *inner = new QVBoxLayout(m_arka);
    inner->setContentsMargins(10, 10, 10, 10);
    inner->addLayout(top);
    inner->addWidget(pageResim, 1);
    inner->addLayout(bottom);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_arka);

    connect(btnGeri, &QPushButton::clicked, this, &TfrmResim::btnGeriClick);
    connect(btnIleri, &QPushButton::clicked, this, &TfrmResim::btnIleriClick);
    // Tamam closes the dialog through reject(), so the dialog always ends with a Rejected result.
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmResim::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, such as restoring from minimised, come from the window system. Skipping
    // them keeps the current product and pictures instead of reloading from sStok.
    if (!event->spontaneous())
        hataGoster([this] { FormShow(); });
}

// Runs fn and shows any db::DbError from it to the user, so the error does not leave the slot or
// event handler that called this.
void TfrmResim::hataGoster(const std::function<void()> &fn)
{
    try {
        fn();
    } catch (const db::DbError &e) {
        if (!hata::BaglantiKopmasiniBildir(e)) // a lost connection is the program-wide handler's
            hata::HataGoster(e);
    }
}

// sStok must be set before showing, because ResimYukle queries by the text this puts into edtKod.
void TfrmResim::FormShow()
{
    edtKod->setText(sStok);
    edtIsim->setPlainText(sIsim);
    ResimYukle();
}

void TfrmResim::resimleriTemizle()
{
    // removeTab() does not delete the page widget, so each page is deleted here. The loop always
    // takes index 0 until no tabs are left.
    while (pageResim->count() > 0) {
        QWidget *page = pageResim->widget(0);
        pageResim->removeTab(0);
        delete page;
    }
}

void TfrmResim::ResimYukle()
{
    resimleriTemizle();
    // The extension is the last three characters of the file name in upper case. For example,
    // "foto.jpg" gives "JPG", while "foto.jpeg" gives "PEG", which ResimAlani leaves empty. A code
    // with no rows leaves the tab widget empty.
    const db::ResultSet rs = m_db.query(
        QStringLiteral("SELECT UPPER(RIGHT(DOSYAADI,3)) AS UZANTI,BILGI FROM TBLEVRAK  WHERE KOD=:KOD"),
        {{QStringLiteral("KOD"), edtKod->text()}});
    for (int r = 0; r < rs.rowCount(); ++r) {
        const int n = r + 1;
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("Page%1").arg(n));
        auto *image = new ResimAlani(page);
        image->setObjectName(QStringLiteral("Image%1").arg(n));
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        pageLayout->addWidget(image);
        const QVariant bilgi = rs.value(r, QStringLiteral("BILGI"));
        // BILGI may arrive as binary or as text. Text is turned into bytes as UTF-8 before
        // decoding.
        const QByteArray bytes = bilgi.typeId() == QMetaType::QByteArray ? bilgi.toByteArray() : bilgi.toString().toUtf8();
        // A picture whose data does not fit its extension leaves a note on its own tab; the
        // product's other pictures still show.
        image->yukle(rs.str(r, QStringLiteral("UZANTI")).trimmed(), bytes);
        // Tabs and object names are numbered from 1 in query order.
        pageResim->addTab(page, QStringLiteral("Resim %1").arg(n));
    }
    if (pageResim->count() > 0)
        pageResim->setCurrentIndex(0);
}

void TfrmResim::adim(bool ileri)
{
    // Without a list behind the viewer (opened for one product) the row stays and is reloaded,
    // as at either end of a list.
    if (fquery) {
        // The results of Sonraki and Onceki are not checked. At either end the row stays, and the
        // fields are refilled from it anyway.
        ileri ? fquery->Sonraki() : fquery->Onceki();
        edtKod->setText(fquery->StokKodu());
        edtIsim->setPlainText(fquery->StokAdi());
    }
    hataGoster([this] { ResimYukle(); });
}

void TfrmResim::btnGeriClick()
{
    adim(false);
}

void TfrmResim::btnIleriClick()
{
    adim(true);
}

bool TfrmResim::eventFilter(QObject *watched, QEvent *event)
{
    // The whole window is dragged by its background.
    if (watched == m_arka) {
        // The cast is only used in the mouse cases below.
        auto *mouse = static_cast<QMouseEvent *>(event);
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            if (mouse->button() == Qt::LeftButton) {
                m_surukleniyor = true;
                // The offset from the window frame's top-left to the cursor is stored so the
                // grabbed point stays under the cursor. For example, a frame at (100,50) and a
                // press at (130,70) give an offset of (30,20). Moving the cursor to (200,90) then
                // moves the window to (170,70).
                m_surukleme = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
                return true;
            }
            break;
        case QEvent::MouseMove:
            if (m_surukleniyor && (mouse->buttons() & Qt::LeftButton)) {
                move(mouse->globalPosition().toPoint() - m_surukleme);
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
            // Any button release ends the drag. The event is not consumed.
            m_surukleniyor = false;
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

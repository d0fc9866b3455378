/*
 * Shows the program's keyboard shortcuts in two read-only two-column lists inside one group box:
 * general shortcuts and sales-rep shortcuts. FormShow runs on every non-spontaneous show, before
 * the base class handles the event. It reads Plasiyermi, so that field must be set first. When
 * Plasiyermi is "E" the second list is shown and the window is fixed at the wide width. Any other
 * value hides the list and uses the narrow width.
 */
#include "frmTusBilgi.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using Kisayol = std::pair<const char *, const char *>;

// Builds one list with no selection, editing, focus or tree branches. The key column fits its text
// and the action column takes the remaining width.
QTreeWidget *kisayolListesi(QWidget *parent, const QString &name, std::initializer_list<Kisayol> items)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Tuş"), QStringLiteral("İşlem")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFocusPolicy(Qt::NoFocus);
    list->setAlternatingRowColors(true);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(true);
    for (const Kisayol &item : items)
        new QTreeWidgetItem(list, {QString::fromUtf8(item.first), QString::fromUtf8(item.second)});
    // Tall enough for the longer list without a scroll bar, no taller.
    const int rows = 9;
    // The height is the header, plus nine rows measured from the first row, plus both frame edges
    // and a small margin. Nine is the length of the general list. Both lists get the same fixed
    // height, so the shorter list shows empty space below its items.
    list->setFixedHeight(list->header()->sizeHint().height() + rows * list->sizeHintForRow(0) + 2 * list->frameWidth() + 4);
    return list;
}

} // namespace

TfrmTusBilgi::TfrmTusBilgi(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmTusBilgi"));
    setWindowTitle(QStringLiteral("Tuş Bilgisi"));

    grpKisaYollar = new QGroupBox(QStringLiteral("Kısa Yollar"), this);
    grpKisaYollar->setObjectName(QStringLiteral("grpKisaYollar"));
    lstCari = kisayolListesi(grpKisaYollar, QStringLiteral("lstCari"),
                             {{"Enter", "Bul"},
                              {"F3", "Temizle"},
                              {"F12", "İskonto Ekranı"},
                              {"Ctrl + F", "Hızlı Arama"},
                              {"Ctrl + S", "Sepet"},
                              {"Ctrl + R", "Resim"},
                              {"Ctrl + H", "Hesap Makinası"},
                              {"Ctrl + D", "Muadil Stoklar"},
                              {"F11", "Banner Ekranı"}});
    lstPlasiyer = kisayolListesi(grpKisaYollar, QStringLiteral("lstPlasiyer"),
                                 {{"Ctrl + M", "Plasiyer Açık Sepet Rehberi"},
                                  {"Ctrl + N", "Tüm Plasiyer Açık Sepet Rehberi"},
                                  {"Ctrl + B", "Müşteri Açık Sepet Rehberi"},
                                  {"Ctrl + 1", "Müşteri Değiştirme Rehberi"},
                                  {"Ctrl + X", "Müşteri Bilgileri"}});
    // Side by side the lists share the width 2:3, with the general list never narrower than 190
    // pixels.
    lstCari->setMinimumWidth(190);
    auto *lists = new QHBoxLayout(grpKisaYollar);
    lists->addWidget(lstCari, 2);
    lists->addWidget(lstPlasiyer, 3);

    btnTamam = new QPushButton(QStringLiteral("Tamam"), this);
    btnTamam->setObjectName(QStringLiteral("btnTamam"));
    btnTamam->setDefault(true);
    btnTamam->setMinimumSize(96, 30);
    connect(btnTamam, &QPushButton::clicked, this, &QDialog::accept);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnTamam);
    bottom->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpKisaYollar, 1);
    layout->addLayout(bottom);
    // The starting width is the narrow one, and the height is whatever the layout needs.
    resize(235, sizeHint().height());
}

void TfrmTusBilgi::showEvent(QShowEvent *event)
{
    // Running FormShow before QDialog::showEvent applies the list visibility and fixed width
    // before the base class handles the show.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmTusBilgi::FormShow()
{
    const bool plasiyer = Plasiyermi == QLatin1String("E");
    lstPlasiyer->setVisible(plasiyer);
    // setFixedWidth also fixes the minimum and maximum width, so the user cannot resize the window
    // horizontally.
    setFixedWidth(plasiyer ? 541 : 235);
}

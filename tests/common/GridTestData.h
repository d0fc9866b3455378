/*
 * Builds the shared data for the grid tests. productRows returns three result rows mixing text, a
 * blank-padded code, an unknown code, negative, tiny and NULL values and two date forms.
 * productLayout returns the eight-column layout that shows them, and writeIcons writes the
 * pictures its state column maps codes to. ProductColumn names the layout positions in the order
 * productLayout appends them, so the two must change together.
 */
#pragma once

#include "common/grid/GridColumn.h"
#include "db/ResultSet.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A small product answer and the grid layout that shows it, shared by the model, view and export
// tests.
//   stok_kodu text, stok_adi text, stok_durum code text, LISTE_FIAT float, stok_bakiye integer,
//   KDVNETMALIYET float (a cost column), tarih ISO text, gizli text (in no layout column).
inline db::ResultSet productRows()
{
    db::ResultSet rs;
    // Field names mix upper and lower case, so lookups must ignore case, and gizli is shown by no
    // layout column.
    rs.setColumns({"stok_kodu", "stok_adi", "stok_durum", "LISTE_FIAT", "stok_bakiye", "KDVNETMALIYET",
                   "tarih", "gizli"});
    rs.appendRow({QStringLiteral("FLT-100"), QStringLiteral("Yağ Filtresi"), QStringLiteral("1VAR"), 15250.75,
                  qlonglong(12), 18300.9, QStringLiteral("2024-03-05"), QStringLiteral("a")});
    // The trailing blanks in "5YOK  " test that an icon code still matches its map entry "5YOK".
    rs.appendRow({QStringLiteral("AMR-7"), QStringLiteral("Şanzıman İç Takım"), QStringLiteral("5YOK  "), -42.5,
                  qlonglong(0), 51.0, QStringLiteral("2023-12-31 10:30:00"), QStringLiteral("b")});
    // Row 2 holds an unknown code, NULL name, cost and date, and a price of 0.005 that rounds to
    // "0,01" for display.
    rs.appendRow({QStringLiteral("BJ-3"), QVariant(), QStringLiteral("XXX"), 0.005, qlonglong(-3), QVariant(),
                  QVariant(), QStringLiteral("c")});
    return rs;
}

// Writes two small PNG pictures to serve as icons.
inline void writeIcons(const QTemporaryDir &dir)
{
    // Solid 8x8 fills let a test read one pixel to tell green from red. The file names are the
    // ones productLayout's icon map points to.
    QImage green(8, 8, QImage::Format_ARGB32);
    green.fill(Qt::green);
    green.save(dir.filePath(QStringLiteral("var.png")));
    QImage red(8, 8, QImage::Format_ARGB32);
    red.fill(Qt::red);
    red.save(dir.filePath(QStringLiteral("yok.png")));
}

// Appends columns in ProductColumn order. Only code (count), price and balance (sums) carry
// summaries, which gives the footer three cells.
inline GridLayout productLayout(const QTemporaryDir &icons)
{
    GridLayout layout;
    GridColumn code;
    code.field = QStringLiteral("STOK_KODU"); // fields match without regard to case
    code.caption = QStringLiteral("STOK KODU");
    code.width = 110;
    code.summary = GridColumn::Count;
    code.summaryText = QStringLiteral("Kayıt: ");
    layout.columns << code;

    GridColumn name;
    name.field = QStringLiteral("stok_adi");
    name.caption = QStringLiteral("ÜRÜN ADI");
    name.width = 280;
    layout.columns << name;

    GridColumn state;
    state.field = QStringLiteral("stok_durum");
    state.caption = QStringLiteral("Stok");
    state.width = 50;
    state.iconMap = {{QStringLiteral("1VAR"), icons.filePath(QStringLiteral("var.png"))},
                     {QStringLiteral("5YOK"), icons.filePath(QStringLiteral("yok.png"))}};
    state.hint = QStringLiteral("Stok durumu");
    layout.columns << state;

    GridColumn price;
    price.field = QStringLiteral("LISTE_FIAT");
    price.caption = QStringLiteral("LİSTE FİYATI");
    price.width = 60;
    // Two sections, positive then negative, which the tests show as "15.250,75" and "-42,50".
    price.format = QStringLiteral(",0.00;-,0.00");
    price.summary = GridColumn::Sum;
    layout.columns << price;

    GridColumn balance;
    balance.field = QStringLiteral("stok_bakiye");
    balance.caption = QStringLiteral("BAKIYE");
    balance.width = 50;
    balance.format = QStringLiteral(",0.;-,0.");
    balance.alignment = Qt::AlignHCenter;
    balance.summary = GridColumn::Sum;
    balance.summaryFormat = QStringLiteral(",0.00");
    balance.summaryText = QStringLiteral("Toplam %1 adet");
    layout.columns << balance;

    GridColumn cost;
    cost.field = QStringLiteral("KDVNETMALIYET");
    cost.caption = QStringLiteral("KDV DAHİL NET MALİYET");
    cost.width = 85;
    cost.format = QStringLiteral(",0.00 TL;-,0.00 TL");
    cost.cost = true;
    layout.columns << cost;

    GridColumn date;
    date.field = QStringLiteral("tarih");
    date.caption = QStringLiteral("TARİH");
    date.format = QStringLiteral("dd.MM.yyyy");
    layout.columns << date;

    // Having no field, this column binds to -1 and shows no value. Being hidden, it is left out of
    // view order and cards.
    GridColumn none; // a column without a field, as some designs have
    none.caption = QStringLiteral("KAMPANYA FIYATI");
    none.format = QStringLiteral(",0.00;-,0.00");
    none.visible = false;
    layout.columns << none;
    return layout;
}

// Must list columns in the same order that productLayout appends them.
enum ProductColumn { ColCode, ColName, ColState, ColPrice, ColBalance, ColCost, ColDate, ColNone };

#pragma once

#include "common/grid/VisibilityProfile.h"
#include "db/Database.h"

#include <QDialog>

#include <functional>

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TProperties;
struct TProgramUser;

// Column settings ("Alan Ayarları"): which product-grid columns the customer or sales rep sees,
// the your-price caption and the two multipliers. Set the public fields, then exec(); showing the
// dialog loads the profile (FormShow), "Kaydet" writes it and calls GetGridValues.
class TfrmKolonAyar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKolonAyar(QWidget *parent = nullptr);

    // Set before showing.
    db::Database db;
    const TProgramUser *user = nullptr;
    const TProperties *properties = nullptr;  // discount captions; optional
    std::function<void()> GetGridValues;      // re-applies the profile to the grids after saving

    QLineEdit *edtBaslik = nullptr;
    QDoubleSpinBox *numCarpan = nullptr;
    QDoubleSpinBox *numIskCarpan = nullptr;
    QTableWidget *kategori_ek_bilgiler = nullptr; // one check-box row per flag
    QPushButton *btnSepeteEkle = nullptr;         // "Kaydet"
    QPushButton *btnIptal = nullptr;

    visibility::Owner owner() const;
    QString kod() const;
    bool profileFound() const { return m_found; }

    // The flag row of a profile column; its state as the dialog holds it.
    int rowOf(const QString &column) const;
    visibility::FlagState rowState(int row) const;

public slots:
    void FormShow();
    void btnSepeteEkleClick();
    void btnIptalClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    visibility::Profile currentProfile() const;

    bool m_loaded = false; // the profile was read; until then "Kaydet" writes nothing
    bool m_found = false;
    bool m_shownOnce = false;
};

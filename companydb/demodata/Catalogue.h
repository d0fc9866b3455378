#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The fixed vocabulary the demo generator draws from: suppliers' brands with their part-number
// styles, part kinds in a three-level category tree, vehicles and their makers' number styles.
namespace companydb::demo {

// Part-number pattern: '#' a digit, '@' a capital letter, anything else literal.
struct SupplierBrand {
    QString name;
    QString country;
    QString codePattern;
    int currency;               // TB_DOVIZ id: 0 TL, 1 USD, 2 EUR
    double priceFactor;         // against the part kind's base price
    QStringList mainCategories; // the main categories the brand makes parts for
};

struct PartKind {
    QString name;         // "FREN BALATASI ÖN"
    QString subCategory;  // code of the second level, e.g. "0201"; its first two digits are the main
    double basePrice;     // TL
    QString unit;
    int minQuantity;
    int carton;
    double weight;        // kg
};

struct Category {
    QString code;
    QString name;
};

struct VehicleModel {
    QString brand;
    QString model;
    bool lightCommercial;
    QStringList engines;
    int firstYear;
};

struct VehicleBrand {
    QString name;
    QString oemPattern;
};

// Parts that are bought together: one complement group per vehicle.
struct KitTemplate {
    QString name;
    QStringList kinds;
};

struct Catalogue {
    std::vector<SupplierBrand> brands;
    std::vector<Category> mainCategories;
    std::vector<Category> subCategories;
    std::vector<Category> vehicleClasses; // third level: suffix code and name
    std::vector<PartKind> parts;
    std::vector<VehicleBrand> vehicleBrands;
    std::vector<VehicleModel> models;
    std::vector<KitTemplate> kits;

    int partIndex(const QString &name) const;
    const VehicleBrand &vehicleBrand(const QString &name) const;
};

const Catalogue &catalogue();

} // namespace companydb::demo

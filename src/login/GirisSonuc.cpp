/*
 * Turns a login result code into the message the login window shows and whether the window stays
 * open. Only a wrong password and an unreachable database leave it open for another try.
 */
#include "GirisSonuc.h"

#include "DataListeModul.h"

GirisSonucKarari GirisSonucuYorumla(int sonuc)
{
    switch (sonuc) {
    case GirisKabul:
        return {};
    case GirisVeritabaniYok:
        return {QStringLiteral("Veritabanına bağlanılamadı,Daha sonra tekrar deneyiniz..."), true};
    case GirisTanimHatali:
        return {QStringLiteral("Tanımlamalarınızla ilgili bir problem var. Satıcınızı arayın"), false};
    case GirisServisYok:
        return {QStringLiteral("Ana makinaya ulaşılamadı... Internet bağlantınızı kontrol edin,yada Satıcı firma ile görüşünüz.."), false};
    case GirisKurulumKoduDegil:
        return {QStringLiteral("Bu kullanıcı kodu ile giriş yapamazsınız..."), false};
    case GirisSifreYanlis:
        return {QStringLiteral("Şifreniz yanlış tekrar deneyiniz..."), true};
    case GirisTerminalYok:
        return {QStringLiteral("Terminal Ayarları bulunamadı..."), false};
    // Unknown codes, like an accepted login, give no message and let the window close.
    default:
        return {};
    }
}

#pragma once

#include <QLabel>
#include <QUrl>
#include <functional>

// The chat link of the customer's sales representative: the representative's mobile number
// without blanks, preceded by "9" (a national number starting with 0 becomes the international
// form starting with 90), sent to the click-to-chat address of the messaging service.
namespace TemsilciSohbet {

// The address for a service base address (as "https://api.whatsapp.com") and the number as the
// label shows it. An empty number gives the link with "9" alone.
QUrl Adres(const QString &servisAdresi, const QString &cepNumarasi);

// Opens the address with the system's default handler; tests replace the opener.
bool Ac(const QString &servisAdresi, const QString &cepNumarasi);
void setAdresAcici(std::function<bool(const QUrl &)> acici); // empty: the system's handler

} // namespace TemsilciSohbet

// The chat picture beside the representative's mobile number (cxImage2): a click opens the chat
// with the number the given label holds.
class TTemsilciSohbetResmi : public QLabel {
    Q_OBJECT
public:
    explicit TTemsilciSohbetResmi(QWidget *parent = nullptr);

    QString servisAdresi;          // TProperties::TemsilciSohbetServisi()
    QLabel *lblTemsilciCep = nullptr; // the label with the number; not owned

    void cxImage2Click();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

/*
 * Probes the network: UrlKontrol checks whether an address answers 200 or 302, PortKontrol tries a
 * TCP connection, DisIpGetir reads the outside address from an echo service, and YerelIp picks a
 * local IPv4 address. Both HTTP probes get their handles from newCurl, which initialises libcurl
 * once and gives every handle the same timeouts, no redirects and the loopback proxy exceptions.
 */
#include "core/Utilities.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

struct CurlFree {
    void operator()(CURL *curl) const { curl_easy_cleanup(curl); }
};
struct SlistFree {
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using CurlHandle = std::unique_ptr<CURL, CurlFree>;

constexpr long kConnectTimeoutMs = 3000;
constexpr long kTotalTimeoutMs = 5000;

// A proxy from the environment must never see loopback probes; the environment's own exceptions
// are kept.
const QByteArray &noProxyList()
{
    static const QByteArray list = [] {
        // no_proxy takes precedence over NO_PROXY. The list is built once per process, so later
        // changes to the environment are not seen.
        QByteArray hosts = qgetenv("no_proxy");
        if (hosts.isEmpty())
            hosts = qgetenv("NO_PROXY");
        if (!hosts.isEmpty())
            hosts += ',';
        return hosts + "localhost,127.0.0.1,::1";
    }();
    return list;
}

CurlHandle newCurl()
{
    static std::once_flag once;
    // curl_global_init runs once before the first handle is made; NOSIGNAL stops libcurl from
    // using signals for its timeouts.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    CurlHandle curl(curl_easy_init());
    if (curl) {
        curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, kConnectTimeoutMs);
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, kTotalTimeoutMs);
        // Redirects are not followed, so a 302 is reported as it is.
        curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(curl.get(), CURLOPT_NOPROXY, noProxyList().constData());
    }
    return curl;
}

// Stops the transfer at the first body bytes: the status line is all that is needed.
size_t stopAtBody(char *, size_t, size_t, void *)
{
    // Returning 0 makes curl_easy_perform end with CURLE_WRITE_ERROR, which UrlKontrol counts as a
    // finished request.
    return 0;
}

struct Collected {
    QByteArray bytes;
    qsizetype limit = 0;
};

size_t collectBody(char *data, size_t size, size_t count, void *target)
{
    auto *collected = static_cast<Collected *>(target);
    const size_t total = size * count;
    // Bytes are appended before the check, so up to one callback's chunk past the limit may be
    // kept; returning 0 then aborts the transfer.
    collected->bytes.append(data, qsizetype(total));
    // More than enough for an address: refuse endless replies.
    return collected->bytes.size() > collected->limit ? 0 : total;
}

} // namespace

bool UrlKontrol(const QString &address)
{
    QString url = address.trimmed();
    const QString lower = url.toLower();
    if (!lower.contains(QLatin1String("https://")) && !lower.contains(QLatin1String("http://")))
        url.prepend(QLatin1String("http://"));

    CurlHandle curl = newCurl();
    if (!curl)
        return false;
    const QByteArray urlBytes = url.toUtf8();
    std::unique_ptr<curl_slist, SlistFree> headers(
        curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
    curl_easy_setopt(curl.get(), CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "InetURL:/1.0");
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    // A fresh connection and the no-cache headers make each probe reach the server anew.
    curl_easy_setopt(curl.get(), CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, stopAtBody);

    const CURLcode result = curl_easy_perform(curl.get());
    // The write error is the one stopAtBody causes on purpose; any other error means there was no
    // answer.
    if (result != CURLE_OK && result != CURLE_WRITE_ERROR)
        return false;
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // Only 200 and 302 count as reachable; a missing response leaves status at 0.
    return status == 200 || status == 302;
}

bool PortKontrol(const QString &host, int port, int timeoutMs)
{
    // Blank hosts and ports outside 1 to 65535 fail without any connection attempt.
    if (host.trimmed().isEmpty() || port <= 0 || port > 65535)
        return false;
    QTcpSocket socket;
    socket.connectToHost(host.trimmed(), quint16(port));
    const bool connected = socket.waitForConnected(timeoutMs);
    // abort drops the connection at once, without waiting for a graceful close.
    socket.abort();
    return connected;
}

QString DisIpGetir(const QString &serviceUrl)
{
    if (serviceUrl.trimmed().isEmpty())
        return QString();
    CurlHandle curl = newCurl();
    if (!curl)
        return QString();
    const QByteArray urlBytes = serviceUrl.trimmed().toUtf8();
    Collected reply;
    reply.limit = 4096;
    curl_easy_setopt(curl.get(), CURLOPT_URL, urlBytes.constData());
    // FAILONERROR turns HTTP 400 and above into a failed perform, so an error page is never taken
    // as an address.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply);
    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return QString();
    // The reply is trimmed and cut to 20 characters; for example, an address followed by a newline
    // comes back without the newline.
    return QString::fromUtf8(reply.bytes).trimmed().left(20);
}

QString YerelIp()
{
    for (const QHostAddress &address : QNetworkInterface::allAddresses()) {
        // Returns the first non-loopback IPv4 address in Qt's enumeration order, or an empty
        // string when there is none.
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            return address.toString();
    }
    return QString();
}

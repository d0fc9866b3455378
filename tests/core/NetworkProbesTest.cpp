// Every probe here talks to 127.0.0.1 only: a server of the test or a port just closed.

#include "TestSupport.h"

#include "core/Utilities.h"

#include <QHostAddress>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace {

quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

TEST(PortKontrolTest, ConnectsToAListeningPortOnly)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    EXPECT_TRUE(PortKontrol("127.0.0.1", server.serverPort()));
    EXPECT_TRUE(PortKontrol("localhost", server.serverPort()));
    EXPECT_FALSE(PortKontrol("127.0.0.1", closedPort()));
    EXPECT_FALSE(PortKontrol(QString(), server.serverPort()));
    EXPECT_FALSE(PortKontrol("127.0.0.1", 0));
    EXPECT_FALSE(PortKontrol("127.0.0.1", 70000));
}

struct UrlCase {
    const char *path;
    bool reachable;
};

void PrintTo(const UrlCase &c, std::ostream *out)
{
    *out << c.path;
}

class UrlKontrolTest : public ::testing::TestWithParam<UrlCase> {
protected:
    static inline LoopbackHttpServer *server = nullptr;
    static void SetUpTestSuite() { server = new LoopbackHttpServer; }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
};

TEST_P(UrlKontrolTest, OnlyOkAndFoundCountAsReachable)
{
    EXPECT_EQ(UrlKontrol(server->url(QString::fromLatin1(GetParam().path))), GetParam().reachable);
}

INSTANTIATE_TEST_SUITE_P(Statuses, UrlKontrolTest,
                         ::testing::Values(UrlCase{"/status/200", true}, UrlCase{"/status/302", true},
                                           UrlCase{"/status/301", false}, UrlCase{"/status/404", false},
                                           UrlCase{"/status/500", false}, UrlCase{"/status/204", false}));

TEST(UrlKontrolRequestTest, SendsOneFreshGetWithTheAgentAndFollowsNoRedirect)
{
    LoopbackHttpServer server;
    // No scheme: "http://" is put in front.
    ASSERT_TRUE(UrlKontrol(QStringLiteral("127.0.0.1:%1/status/302").arg(server.port())));
    const QList<QByteArray> requests = server.requests();
    ASSERT_EQ(requests.size(), 1); // the Location of the 302 is not fetched
    const QByteArray request = requests.first();
    EXPECT_TRUE(request.startsWith("GET /status/302 HTTP/1.1\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("User-Agent: InetURL:/1.0\r\n")) << request.constData();
    EXPECT_TRUE(request.contains("Cache-Control: no-cache\r\n")) << request.constData();
}

TEST(UrlKontrolRequestTest, UnreachableAddressIsFalse)
{
    EXPECT_FALSE(UrlKontrol(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())));
    EXPECT_FALSE(UrlKontrol(QString()));
}

TEST(DisIpGetirTest, KeepsTheFirstTwentyCharactersOfASuccessfulReply)
{
    LoopbackHttpServer server;
    EXPECT_EQ(DisIpGetir(server.url("/text/203.0.113.45%0D%0A")), "203.0.113.45");
    EXPECT_EQ(DisIpGetir(server.url("/text/2001:db8:85a3:8d3:1319:8a2e:370:7348")), "2001:db8:85a3:8d3:13");
    EXPECT_EQ(DisIpGetir(server.url("/status/500")), QString());
    EXPECT_EQ(DisIpGetir(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort())), QString());
    EXPECT_EQ(DisIpGetir(QString()), QString());
}

TEST(MachineIdentityTest, DiskSerialKeepsOnlyTheAllowedCharacters)
{
    // Whatever this machine has (often nothing in a container), the filter must hold.
    for (const QChar c : DiskSeriGetir())
        EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-')
            << int(c.unicode());
    const QString local = YerelIp();
    if (!local.isEmpty()) {
        EXPECT_FALSE(QHostAddress(local).isLoopback());
    }
}

} // namespace

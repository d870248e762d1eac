#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "Engine/Http.h"

using namespace Engine;

namespace
{
/// Answers one request on a loopback port with a fixed reply, then closes.
class OneShotServer
{
public:
    explicit OneShotServer(std::string reply) : _reply(std::move(reply))
    {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(_socket, 1);
        socklen_t length = sizeof address;
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] {
            int client = accept(_socket, nullptr, nullptr);
            if (client < 0)
                return;
            char buffer[4096];
            (void)recv(client, buffer, sizeof buffer, 0);
            size_t sent = 0;
            while (sent < _reply.size())
            {
                ssize_t n = send(client, _reply.data() + sent, _reply.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    break;
                sent += static_cast<size_t>(n);
            }
            close(client);
        });
    }
    ~OneShotServer()
    {
        shutdown(_socket, SHUT_RDWR);
        close(_socket);
        _thread.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/json/"; }

private:
    std::string _reply;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

std::string Reply(int status, const std::string& body, bool withLength = true)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n";
    if (withLength)
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}
} // namespace

TEST(Http, ReturnsStatusAndBody)
{
    OneShotServer server(Reply(200, R"({"countryCode":"DE"})"));
    HttpResponse r = Http::Get(server.url(), 2000);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.body, R"({"countryCode":"DE"})");

    OneShotServer missing(Reply(404, "no"));
    HttpResponse notFound = Http::Get(missing.url(), 2000);
    EXPECT_TRUE(notFound.error.empty());
    EXPECT_EQ(notFound.status, 404);
    EXPECT_FALSE(notFound.ok());
}

TEST(Http, OversizedRepliesAreCutOffWithOrWithoutALength)
{
    std::string big(Http::MaxReplyBytes + 1, 'x');
    for (bool withLength : {true, false})
    {
        OneShotServer server(Reply(200, big, withLength));
        HttpResponse r = Http::Get(server.url(), 2000);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find("larger than 65536"), std::string::npos) << r.error;
        EXPECT_TRUE(r.body.empty());
    }
}

TEST(Http, FailuresAreReturnedNotThrown)
{
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "not a url", "http://127.0.0.1:1/"})
    {
        HttpResponse r = Http::Get(url, 1000);
        EXPECT_FALSE(r.ok()) << url;
        EXPECT_FALSE(r.error.empty()) << url;
        EXPECT_EQ(r.status, 0) << url;
    }
}

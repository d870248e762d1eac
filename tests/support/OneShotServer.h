#pragma once
// A loopback HTTP server for one request, for the tests of the HTTP client and of what fetches through it.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace TestSupport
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
    /// The server's address without a path, and with the path "/json/".
    std::string base() const { return "http://127.0.0.1:" + std::to_string(_port); }
    std::string url() const { return base() + "/json/"; }

private:
    std::string _reply;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

inline std::string Reply(int status, const std::string& body, bool withLength = true)
{
    std::string head = "HTTP/1.1 " + std::to_string(status) + " X\r\nConnection: close\r\n";
    if (withLength)
        head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return head + "\r\n" + body;
}
} // namespace TestSupport

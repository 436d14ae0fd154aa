#include "tests/common/SmtpServer.h"

#include "platform/runtime/Base64.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace Halvo::Testing {

namespace {

std::string Decode(const std::string& base64) {
    const auto bytes = Runtime::Base64::Decode(base64);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

} // namespace

// Line-based reads that give up when the server is stopped.
class SmtpServer::Connection {
public:
    Connection(int socket, int wake)
        : _socket(socket)
        , _wake(wake) {}
    ~Connection() { ::close(_socket); }

    bool ReadLine(std::string& line) {
        for (;;) {
            const auto end = _buffer.find("\r\n");
            if (end != std::string::npos) {
                line = _buffer.substr(0, end);
                _buffer.erase(0, end + 2);
                return true;
            }
            pollfd fds[2] = {{_socket, POLLIN, 0}, {_wake, POLLIN, 0}};
            if (::poll(fds, 2, -1) <= 0 || (fds[1].revents & POLLIN))
                return false;
            char chunk[4096];
            const auto got = ::recv(_socket, chunk, sizeof chunk, 0);
            if (got <= 0)
                return false;
            _buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }
    void Write(const std::string& reply) { ::send(_socket, reply.data(), reply.size(), MSG_NOSIGNAL); }

private:
    int _socket;
    int _wake;
    std::string _buffer;
};

SmtpServer::SmtpServer(Options options)
    : _options(std::move(options)) {
    if (::pipe(_wake) != 0)
        throw std::runtime_error("SmtpServer: pipe failed");
    _listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(_listener, 4) != 0 ||
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("SmtpServer: cannot listen on 127.0.0.1");
    _port = ntohs(address.sin_port);
    _thread = std::thread([this] { Serve(); });
}

SmtpServer::~SmtpServer() {
    (void)!::write(_wake[1], "x", 1);
    _thread.join();
    ::close(_listener);
    ::close(_wake[0]);
    ::close(_wake[1]);
}

SmtpServer::Dialogue SmtpServer::dialogue() const {
    std::lock_guard lock(_mutex);
    return _dialogue;
}

void SmtpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{_listener, POLLIN, 0}, {_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0 || (fds[1].revents & POLLIN))
            return;
        const int socket = ::accept(_listener, nullptr, nullptr);
        if (socket < 0)
            continue;
        Connection connection(socket, _wake[0]);
        Converse(connection);
    }
}

void SmtpServer::Converse(Connection& connection) {
    connection.Write("220 test.local ESMTP\r\n");
    std::string line;
    while (connection.ReadLine(line)) {
        {
            std::lock_guard lock(_mutex);
            // AUTH carries the credentials after the mechanism name: keep only "AUTH <mechanism>".
            _dialogue.commands.push_back(StartsWithNoCase(line, "AUTH ") ? line.substr(0, line.find(' ', 5)) : line);
        }
        if (StartsWithNoCase(line, "EHLO")) {
            std::string reply = "250-test.local\r\n";
            if (!_options.authMechanisms.empty())
                reply += "250-AUTH " + _options.authMechanisms + "\r\n";
            connection.Write(reply + "250 SIZE 10000000\r\n");
        } else if (StartsWithNoCase(line, "AUTH ")) {
            if (!Authenticate(connection, line))
                return;
        } else if (StartsWithNoCase(line, "MAIL FROM:")) {
            std::lock_guard lock(_mutex);
            _dialogue.mailFrom = line.substr(10, line.find('>') - 10 + 1);
            connection.Write("250 OK\r\n");
        } else if (StartsWithNoCase(line, "RCPT TO:")) {
            std::lock_guard lock(_mutex);
            _dialogue.recipients.push_back(line.substr(8));
            connection.Write("250 OK\r\n");
        } else if (StartsWithNoCase(line, "DATA")) {
            connection.Write("354 End data with <CR><LF>.<CR><LF>\r\n");
            std::string data;
            while (connection.ReadLine(line) && line != ".")
                data += line + "\r\n";
            std::lock_guard lock(_mutex);
            _dialogue.data = data;
            connection.Write("250 OK queued\r\n");
        } else if (StartsWithNoCase(line, "QUIT")) {
            connection.Write("221 Bye\r\n");
            return;
        } else {
            connection.Write("502 Command not implemented\r\n");
        }
    }
}

bool SmtpServer::Authenticate(Connection& connection, const std::string& command) {
    const auto space = command.find(' ', 5);
    const std::string mechanism = command.substr(5, space == std::string::npos ? std::string::npos : space - 5);
    std::string initial = space == std::string::npos ? std::string() : command.substr(space + 1);
    std::string username, password;
    if (mechanism == "PLAIN") {
        if (initial.empty()) {
            connection.Write("334 \r\n");
            if (!connection.ReadLine(initial))
                return false;
        }
        // authzid NUL authcid NUL passwd
        const auto plain = Decode(initial);
        const auto first = plain.find('\0');
        const auto second = plain.find('\0', first + 1);
        if (first == std::string::npos || second == std::string::npos)
            return false;
        username = plain.substr(first + 1, second - first - 1);
        password = plain.substr(second + 1);
    } else if (mechanism == "LOGIN") {
        std::string line = initial;
        if (line.empty()) {
            connection.Write("334 VXNlcm5hbWU6\r\n");
            if (!connection.ReadLine(line))
                return false;
        }
        username = Decode(line);
        connection.Write("334 UGFzc3dvcmQ6\r\n");
        if (!connection.ReadLine(line))
            return false;
        password = Decode(line);
    } else {
        connection.Write("504 Unrecognized authentication type\r\n");
        return true;
    }
    {
        std::lock_guard lock(_mutex);
        _dialogue.username = username;
        _dialogue.password = password;
    }
    connection.Write(_options.acceptCredentials ? "235 2.7.0 Authentication successful\r\n"
                                                : "535 5.7.8 Authentication credentials invalid\r\n");
    return true;
}

} // namespace Halvo::Testing

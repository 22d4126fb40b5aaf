// A minimal HTTP server on 127.0.0.1 inside the crash writer, so that a download into a file
// can be killed mid-way without a server process of its own: "GET /<k>" answers with
// Bodies[k]. Runs on a detached thread until the process ends.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace quintela::test {

class TLoopbackHttp {
  public:
    explicit TLoopbackHttp(std::vector<std::string> bodies) : FBodies(std::move(bodies)) {
        FListener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (FListener < 0 || bind(FListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(FListener, 8) != 0 || getsockname(FListener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("loopback server: no socket");
        FPort = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
    }

    std::string Url(size_t body) const { return "http://127.0.0.1:" + std::to_string(FPort) + "/" + std::to_string(body); }

  private:
    void Serve() {
        for (;;) {
            const int client = accept(FListener, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            close(client);
        }
    }

    void Answer(int client) {
        std::string request;
        char buffer[1024];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<size_t>(got));
        }
        const size_t slash = request.find(" /");
        const size_t index = slash == std::string::npos ? FBodies.size() : std::stoul(request.substr(slash + 2));
        const std::string& body = index < FBodies.size() ? FBodies[index] : FMissing;
        const std::string head = std::string(index < FBodies.size() ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n";
        for (const std::string* part : {&head, &body}) {
            for (size_t sent = 0; sent < part->size();) {
                const ssize_t n = send(client, part->data() + sent, part->size() - sent, MSG_NOSIGNAL);
                if (n <= 0) return;
                sent += static_cast<size_t>(n);
            }
        }
    }

    std::vector<std::string> FBodies;
    std::string FMissing;
    int FListener = -1;
    int FPort = 0;
};

}  // namespace quintela::test

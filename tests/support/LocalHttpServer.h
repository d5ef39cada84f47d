#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace support {

// One answer of the local server.
struct CannedReply {
  int status = 200;
  std::string body;
  std::string location;                // sent as Location when not empty
  std::chrono::milliseconds delay{0};  // waited before answering
  bool endless = false;                // the body repeats until the client hangs up
  bool cut = false;                    // the connection closes half way through the body
};

// A file descriptor closed with its owner.
class UniqueFd {
 public:
  explicit UniqueFd(int fd = -1) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&&) = delete;
  ~UniqueFd() {
    if (fd_ >= 0) close(fd_);
  }
  int Get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] inline void ThrowSystemError(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

inline sockaddr_in LoopbackAddress(in_port_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// A socket bound to a loopback port that the system picked; `port` receives the port.
inline UniqueFd BindLoopback(in_port_t& port) {
  UniqueFd socketFd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socketFd.Get() < 0) ThrowSystemError("socket");
  sockaddr_in address = LoopbackAddress(0);
  if (bind(socketFd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) ThrowSystemError("bind");
  socklen_t length = sizeof address;
  if (getsockname(socketFd.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
    ThrowSystemError("getsockname");
  port = ntohs(address.sin_port);
  return socketFd;
}

// A loopback port that nothing listens on: bound, noted and released again.
inline in_port_t ClosedPort() {
  in_port_t port = 0;
  BindLoopback(port);
  return port;
}

// Raised once and never cleared: the pipe is never read, so once written it stays readable
// and every later wait sees it.
class StopSignal {
 public:
  StopSignal() {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) ThrowSystemError("pipe2");
    reader_ = ends[0];
    writer_ = ends[1];
  }
  ~StopSignal() {
    close(reader_);
    close(writer_);
  }
  StopSignal(const StopSignal&) = delete;
  StopSignal& operator=(const StopSignal&) = delete;

  int Fd() const { return reader_; }
  void Raise() const {
    const char stop = 's';
    if (write(writer_, &stop, 1) != 1) ThrowSystemError("write");
  }

 private:
  int reader_ = -1;
  int writer_ = -1;
};

// A small HTTP/1.1 server on 127.0.0.1, on a port the system picks. A background thread answers
// one connection at a time from a table of paths (any other path gets 404) and closes each
// connection after its answer. Stopping interrupts a delayed answer.
class LocalHttpServer {
 public:
  explicit LocalHttpServer(std::map<std::string, CannedReply> routes)
      : routes_(std::move(routes)), listener_(BindLoopback(port_)) {
    if (listen(listener_.Get(), 16) != 0) ThrowSystemError("listen");
    thread_ = std::thread([this] { Serve(); });
  }
  ~LocalHttpServer() {
    stop_.Raise();
    thread_.join();
  }
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  // /ok 200 with a body, /empty 204, /missing 404, /moved 302 to /ok, /slow 200 after 1.5 s,
  // /endless 200 with a body that never ends, /hung no answer until the server stops.
  static std::map<std::string, CannedReply> StandardRoutes() {
    return {
        {"/ok", {200, "scrap metal\n", "", {}}},
        {"/empty", {204, "", "", {}}},
        {"/missing", {404, "nothing here\n", "", {}}},
        {"/moved", {302, "", "/ok", {}}},
        {"/slow", {200, "worth the wait\n", "", std::chrono::milliseconds(1500)}},
        {"/endless", {200, std::string(65536, 'x'), "", {}, true}},
        {"/hung", {200, "", "", std::chrono::hours(1)}},
    };
  }

 private:
  enum class Wake { Ready, Stop };

  // Waits until `fd` is readable (or, with fd < 0, until the timeout) unless stopped first.
  Wake WaitFor(int fd, int timeoutMs) const {
    pollfd waits[2] = {{stop_.Fd(), POLLIN, 0}, {fd, POLLIN, 0}};
    while (true) {
      const int ready = poll(waits, 2, timeoutMs);
      if (ready < 0 && errno == EINTR) continue;
      if (ready < 0) ThrowSystemError("poll");
      return waits[0].revents != 0 ? Wake::Stop : Wake::Ready;
    }
  }

  void Serve() {
    while (WaitFor(listener_.Get(), -1) == Wake::Ready) {
      const UniqueFd connection(accept4(listener_.Get(), nullptr, nullptr, SOCK_CLOEXEC));
      if (connection.Get() >= 0) Answer(connection.Get());
    }
  }

  void Answer(int connection) const {
    std::string request;
    while (request.find("\r\n\r\n") == std::string::npos) {
      if (WaitFor(connection, -1) == Wake::Stop) return;
      char buffer[1024];
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    // "GET /path HTTP/1.1"
    const std::size_t start = request.find(' ') + 1;
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto route = routes_.find(path);
    const CannedReply reply = route != routes_.end() ? route->second : CannedReply{404, "", "", {}};
    if (reply.delay.count() > 0 && WaitFor(-1, static_cast<int>(reply.delay.count())) == Wake::Stop) return;
    if (reply.cut) {
      // Promises the whole body and sends half of it.
      const std::string whole = Format(reply);
      Send(connection, std::string_view(whole).substr(0, whole.size() - reply.body.size() / 2));
      return;
    }
    if (!reply.endless) {
      Send(connection, Format(reply));
      return;
    }
    if (!Send(connection, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")) return;
    while (WaitFor(-1, 0) == Wake::Ready && Send(connection, reply.body)) {
    }
  }

  static std::string Format(const CannedReply& reply) {
    std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    text += "Connection: close\r\n";
    if (reply.status != 204) text += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    if (!reply.location.empty()) text += "Location: " + reply.location + "\r\n";
    return text + "\r\n" + reply.body;
  }

  static const char* Reason(int status) {
    switch (status) {
      case 200: return "OK";
      case 204: return "No Content";
      case 302: return "Found";
      case 404: return "Not Found";
      default: return "Answer";
    }
  }

  // A client that hung up early only loses its answer; false then.
  static bool Send(int connection, std::string_view text) {
    while (!text.empty()) {
      const ssize_t sent = send(connection, text.data(), text.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  std::map<std::string, CannedReply> routes_;
  in_port_t port_ = 0;
  UniqueFd listener_;
  StopSignal stop_;
  std::thread thread_;
};

}  // namespace support

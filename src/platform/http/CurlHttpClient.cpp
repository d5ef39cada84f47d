/*
 * Runs web downloads and packaged-file reads as libcurl transfers that advance only when Poll is
 * called. Get and ReadPackaged hand back a request at once; Start sets up a transfer and keeps it
 * in running_ until curl reports it done, when Finish copies status, body and error into the
 * request. A failure during setup goes to failed_ instead and is delivered by the next Poll, so
 * callers see both kinds of failure the same way.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/PackagedPath.h"

namespace platform {
namespace {

constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutSeconds = 20;

// Set up once per process. It is built inside the first client's constructor, so as a static
// it is torn down only after every static client is gone.
class CurlGlobal {
 public:
  CurlGlobal() {
    // When this throws, the static counts as not built, so the next client tries the setup again.
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("libcurl could not be set up");
  }
  ~CurlGlobal() { curl_global_cleanup(); }
  CurlGlobal(const CurlGlobal&) = delete;
  CurlGlobal& operator=(const CurlGlobal&) = delete;
};

CURLM* NewMultiHandle() {
  // Must come before curl_multi_init, since the library's global setup has to precede its other
  // calls.
  static const CurlGlobal global;
  CURLM* multi = curl_multi_init();
  if (!multi) throw std::runtime_error("libcurl could not create a multi handle");
  return multi;
}


// curl decodes the path of a file:// address, so every byte that could mean something there
// ('%', '#', '?', spaces, non-ASCII) is escaped.
std::string FileUrl(const std::filesystem::path& path) {
  static constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string url = "file://";
  for (const char byte : std::filesystem::absolute(path).lexically_normal().string()) {
    // char may be signed; without the cast a byte such as 0xC3 could be negative, and the shift
    // below would index outside kHex.
    const auto c = static_cast<unsigned char>(byte);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += byte;
    } else {
      url += '%';
      // High half first: a space, 0x20, becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

struct EasyCleanup {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// Decides which protocols are allowed, whether the web limits apply and whether a status is read
// at the end.
enum class Source { Web, Packaged };

// Everything one running request needs. curl holds raw pointers to this object and to its error
// buffer, so it lives on the heap and must not move while the handle exists.
struct Transfer {
  std::shared_ptr<WebRequest> request;
  Source source = Source::Web;
  std::string body;
  std::size_t keepBytes = std::string::npos;
  bool cut = false;  // ended on purpose once keepBytes were read
  std::array<char, CURL_ERROR_SIZE> error{};
  // Last, so the handle goes before the buffers it writes into.
  std::unique_ptr<CURL, EasyCleanup> easy;
};

// Called by curl for each piece of the body; returning fewer bytes than were offered makes curl
// end the transfer. It is noexcept because an exception must not pass through curl's C code.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData) noexcept {
  auto& transfer = *static_cast<Transfer*>(userData);
  const std::size_t bytes = size * count;
  try {
    // The body never grows past keepBytes, so this cannot wrap. With keepBytes 10 and 8 bytes
    // stored, a piece of 5 leaves room for 2: those are kept and the transfer is cut. A piece that
    // fits exactly does not cut it; only a later byte does.
    const std::size_t room = transfer.keepBytes - transfer.body.size();
    transfer.body.append(data, std::min(bytes, room));
    if (bytes <= room) return bytes;
    transfer.cut = true;
    return 0;  // curl ends the transfer with a write error, which Finish knows from `cut`
  } catch (const std::bad_alloc&) {
    return 0;  // the same write error, which the request then reports
  }
}

// Applies options in order and keeps the first one curl refuses.
class EasyOptions {
 public:
  explicit EasyOptions(CURL* easy) : easy_(easy) {}
  // The value goes through curl's variadic call with its type unchanged, so numeric options must
  // be passed as long, hence 1L and the cast of the time limit.
  template <class T>
  EasyOptions& Set(CURLoption option, T value) {
    if (result_ == CURLE_OK) result_ = curl_easy_setopt(easy_, option, value);
    return *this;
  }
  CURLcode Result() const { return result_; }

 private:
  CURL* easy_;
  CURLcode result_ = CURLE_OK;
};

}  // namespace

// Owns the multi handle and the transfers in flight. A handle in running_ is also attached to
// multi_, and it must be detached before it is destroyed.
class CurlHttpClient::Transfers {
 public:
  ~Transfers() {
    // The order matters to libcurl: detach the easy handles, destroy them with the map, and only
    // then clean up the multi handle.
    for (const auto& running : running_) curl_multi_remove_handle(multi_, running.first);
    running_.clear();
    curl_multi_cleanup(multi_);
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  explicit Transfers(std::chrono::milliseconds timeLimit) : multi_(NewMultiHandle()), timeLimit_(timeLimit) {}

  // Reports no failure to the caller directly: each early return passes the request to FailLater,
  // and the local transfer frees its handle.
  void Start(std::shared_ptr<WebRequest> request, const std::string& url, Source source, std::size_t keepBytes) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->source = source;
    transfer->keepBytes = keepBytes;
    transfer->easy.reset(curl_easy_init());
    if (!transfer->easy) {
      FailLater(std::move(transfer->request), "libcurl could not create a transfer");
      return;
    }
    CURL* easy = transfer->easy.get();
    const curl_write_callback append = AppendBody;
    EasyOptions options(easy);
    // curl copies the URL text but only keeps the pointers to the error buffer and to the
    // transfer.
    options.Set(CURLOPT_URL, url.c_str())
        .Set(CURLOPT_PROTOCOLS_STR, source == Source::Packaged ? "file" : "http,https")
        .Set(CURLOPT_ERRORBUFFER, transfer->error.data())
        .Set(CURLOPT_WRITEFUNCTION, append)
        .Set(CURLOPT_WRITEDATA, transfer.get())
        .Set(CURLOPT_NOSIGNAL, 1L);
    // The connect limit counts within the whole limit: by default connecting may use 20 of the 30
    // seconds.
    if (source == Source::Web) {
      options.Set(CURLOPT_FOLLOWLOCATION, 1L)
          .Set(CURLOPT_MAXREDIRS, kMaxRedirects)
          .Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https")  // so a redirect cannot reach file:
          .Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds)
          .Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit_.count()))
          .Set(CURLOPT_USERAGENT, "Scrappers");
    }
    if (options.Result() != CURLE_OK) {
      FailLater(std::move(transfer->request), curl_easy_strerror(options.Result()));
      return;
    }
    if (const CURLMcode added = curl_multi_add_handle(multi_, easy); added != CURLM_OK) {
      FailLater(std::move(transfer->request), curl_multi_strerror(added));
      return;
    }
    running_.emplace(easy, std::move(transfer));
  }

  // Finishes the request on the next poll, as if its transfer had failed at once.
  void FailLater(std::shared_ptr<WebRequest> request, std::string error) {
    failed_.emplace_back(std::move(request), std::move(error));
  }

  void Poll() {
    // The list is emptied before it is walked, so an entry added meanwhile would wait for the next
    // poll instead of disturbing the loop.
    for (auto& [request, error] : std::exchange(failed_, {})) request->Finish(0, "", std::move(error));
    int stillRunning = 0;
    // Does what can be done without waiting and returns, so a slow server does not hold up the
    // frame.
    if (const CURLMcode code = curl_multi_perform(multi_, &stillRunning); code != CURLM_OK)
      throw std::runtime_error(std::string("libcurl could not run the transfers: ") + curl_multi_strerror(code));
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Handle and result are copied out first, because the message is no longer valid once the
      // handle is removed from the multi handle.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_multi_remove_handle(multi_, easy);
      // The extracted node keeps the transfer alive while Finish reads it, then frees it with its
      // handle at the end of this pass.
      auto node = running_.extract(easy);
      if (node.empty()) continue;
      Finish(*node.mapped(), result);
    }
  }

 private:
  static void Finish(Transfer& transfer, CURLcode result) {
    long status = 0;
    // A file transfer has no HTTP status, so it keeps 0.
    if (transfer.source == Source::Web) curl_easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // A transfer cut at its limit read the answer as far as the request wanted.
    const bool read = result == CURLE_OK || (result == CURLE_WRITE_ERROR && transfer.cut);
    // curl's error buffer is preferred because it is more specific than the general text for the
    // code. An answer of 404 was read in full, yet gets the error "HTTP 404" and still delivers
    // its body.
    if (!read)
      error = transfer.error[0] != '\0' ? transfer.error.data() : curl_easy_strerror(result);
    else if (status >= 400)
      error = "HTTP " + std::to_string(status);
    transfer.request->Finish(status, std::move(transfer.body), std::move(error));
  }

  CURLM* multi_;
  std::chrono::milliseconds timeLimit_;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running_;
  std::vector<std::pair<std::shared_ptr<WebRequest>, std::string>> failed_;
};

CurlHttpClient::CurlHttpClient(std::filesystem::path dataFolder, std::chrono::milliseconds timeLimit)
    : dataFolder_(std::move(dataFolder)), transfers_(std::make_unique<Transfers>(timeLimit)) {}

// Defined here because destroying transfers_ needs the complete Transfers type.
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<WebRequest> CurlHttpClient::Get(const std::string& url, std::size_t keepBytes) {
  auto request = std::make_shared<WebRequest>(url);
  transfers_->Start(request, url, Source::Web, keepBytes);
  return request;
}

std::shared_ptr<WebRequest> CurlHttpClient::ReadPackaged(const std::string& relativePath) {
  auto request = std::make_shared<WebRequest>((dataFolder_ / relativePath).string());
  // A refused path never reaches curl; its request fails on the next poll.
  if (const auto path = ResolvePackagedPath(dataFolder_, relativePath))
    transfers_->Start(request, FileUrl(*path), Source::Packaged, std::string::npos);
  else
    transfers_->FailLater(request, "Couldn't open file " + request->Url());
  return request;
}

void CurlHttpClient::Poll() { transfers_->Poll(); }

}  // namespace platform

/*
 * Runs web requests through a libcurl loaded in the background, and reads packaged files. Get
 * starts a transfer, queues the request until the library arrives, or queues a failure when
 * loading has already failed. Poll drives everything: it finishes the requests that are due,
 * starts or collects the load, then lets curl move its transfers on. Results known at once, such
 * as file contents and failed starts, go through the due list, so a request is finished from Poll
 * and not inside the call that made it.
 */
#include "platform/http/CurlHttpClient.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <new>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/http/CurlLibrary.h"
#include "platform/http/PackagedPath.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

// These are long because curl_easy_setopt is variadic and reads its numeric options as long.
constexpr long kMaxRedirects = 10;
constexpr long kConnectTimeoutSeconds = 20;

struct EasyCleanup {
  decltype(&curl_easy_cleanup) cleanup;
  void operator()(CURL* easy) const { cleanup(easy); }
};

// One running download. curl holds raw pointers to this object and its error buffer, so it lives
// on the heap and must not move while the handle exists.
struct Transfer {
  std::shared_ptr<WebRequest> request;
  std::string body;
  std::size_t keepBytes = std::string::npos;
  bool cut = false;  // ended on purpose once keepBytes were read
  std::array<char, CURL_ERROR_SIZE> error{};
  // Last, so the handle goes before the buffers it writes into.
  std::unique_ptr<CURL, EasyCleanup> easy;
};

// Returning fewer bytes than were offered makes curl stop. With keepBytes 100 and 90 already held,
// a chunk of 16 adds 10, sets `cut` and returns 0; a chunk of exactly 10 is accepted whole and the
// transfer goes on. Exceptions are caught here because they must not pass through curl's C code.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData) noexcept {
  auto& transfer = *static_cast<Transfer*>(userData);
  const std::size_t bytes = size * count;
  try {
    // Cannot wrap around: the append below keeps the body at or under keepBytes.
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
  EasyOptions(const CurlLibrary& curl, CURL* easy) : curl_(curl), easy_(easy) {}
  template <class T>
  EasyOptions& Set(CURLoption option, T value) {
    // After a refusal the later options are skipped, so the result still tells of the first
    // failure.
    if (result_ == CURLE_OK) result_ = curl_.easy_setopt(easy_, option, value);
    return *this;
  }
  CURLcode Result() const { return result_; }

 private:
  const CurlLibrary& curl_;
  CURL* easy_;
  CURLcode result_ = CURLE_OK;
};

// A packaged file, read whole; nothing when it cannot be.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  // On failure the size is meaningless, so `error` is tested before a string of that size is made.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace

// The web transfers on curl's multi interface.
class CurlHttpClient::Transfers {
 public:
  Transfers(std::shared_ptr<const CurlLibrary> curl, std::chrono::milliseconds timeLimit, Log* log)
      : curl_(std::move(curl)), multi_(curl_->multi_init()), timeLimit_(timeLimit), log_(log) {
    if (!multi_) throw std::runtime_error("libcurl could not create a multi handle");
  }
  ~Transfers() {
    // Handles leave the multi handle first, then clearing the map cleans them up, and the multi
    // handle goes last, the order curl asks for.
    for (const auto& running : running_) curl_->multi_remove_handle(multi_, running.first);
    running_.clear();
    curl_->multi_cleanup(multi_);
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;

  // Starts a transfer; false, with `why`, when it cannot.
  bool Start(std::shared_ptr<WebRequest> request, const std::string& url, std::size_t keepBytes, std::string& why) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->keepBytes = keepBytes;
    transfer->easy = {curl_->easy_init(), EasyCleanup{curl_->easy_cleanup}};
    if (!transfer->easy) {
      why = "libcurl could not create a transfer";
      return false;
    }
    CURL* easy = transfer->easy.get();
    // The typed pointer has the compiler check the callback's signature, which the variadic setopt
    // would take unchecked.
    const curl_write_callback append = AppendBody;
    EasyOptions options(*curl_, easy);
    options.Set(CURLOPT_URL, url.c_str())
        .Set(CURLOPT_PROTOCOLS_STR, "http,https")
        .Set(CURLOPT_ERRORBUFFER, transfer->error.data())
        .Set(CURLOPT_WRITEFUNCTION, append)
        .Set(CURLOPT_WRITEDATA, transfer.get())
        .Set(CURLOPT_NOSIGNAL, 1L)
        .Set(CURLOPT_FOLLOWLOCATION, 1L)
        .Set(CURLOPT_MAXREDIRS, kMaxRedirects)
        .Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https")  // so a redirect cannot reach file:
        .Set(CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds)
        .Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit_.count()))
        .Set(CURLOPT_USERAGENT, "Scrappers");
    if (options.Result() != CURLE_OK) {
      why = curl_->easy_strerror(options.Result());
      return false;
    }
    if (const CURLMcode added = curl_->multi_add_handle(multi_, easy); added != CURLM_OK) {
      why = curl_->multi_strerror(added);
      return false;
    }
    // Stored only once curl has accepted the handle; on the earlier returns the local owner cleans
    // it up.
    running_.emplace(easy, std::move(transfer));
    return true;
  }

  void Poll() {
    int stillRunning = 0;
    if (const CURLMcode code = curl_->multi_perform(multi_, &stillRunning); code != CURLM_OK)
      throw std::runtime_error(std::string("libcurl could not run the transfers: ") + curl_->multi_strerror(code));
    int queued = 0;
    while (CURLMsg* message = curl_->multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      // Both values are copied out now, because the message does not outlive the removal of its
      // handle.
      CURL* easy = message->easy_handle;
      const CURLcode result = message->data.result;
      curl_->multi_remove_handle(multi_, easy);
      // The node owns the transfer until the end of this pass, so the handle and its buffers last
      // through Finish and are cleaned up after leaving the multi handle.
      auto node = running_.extract(easy);
      if (node.empty()) continue;
      Finish(*node.mapped(), result);
    }
  }

 private:
  // Turns curl's result into the request's status, body and error. A transport failure takes
  // curl's detailed message if it wrote one, or else the general text for the code; a completed
  // answer with status 404 becomes "HTTP 404".
  void Finish(Transfer& transfer, CURLcode result) const {
    long status = 0;
    curl_->easy_getinfo(transfer.easy.get(), CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    // A transfer cut at its limit read the answer as far as the request wanted.
    const bool read = result == CURLE_OK || (result == CURLE_WRITE_ERROR && transfer.cut);
    if (!read)
      error = transfer.error[0] != '\0' ? transfer.error.data() : curl_->easy_strerror(result);
    else if (status >= 400)
      error = "HTTP " + std::to_string(status);
    // A redirect took the request elsewhere: what went wrong is named with the address it ended at.
    char* last = nullptr;
    // The address belongs to the easy handle, so it is used here while the transfer still exists.
    curl_->easy_getinfo(transfer.easy.get(), CURLINFO_EFFECTIVE_URL, &last);
    if (last != nullptr && transfer.request->Url() != last) {
      if (!error.empty()) error += " (at " + std::string(last) + ", where " + transfer.request->Url() + " redirected)";
      if (log_) log_->Info(transfer.request->Url() + " redirected to " + last);
    }
    // The body is handed over even with an error, so the text of an HTTP error page is kept.
    transfer.request->Finish(status, std::move(transfer.body), std::move(error));
  }

  std::shared_ptr<const CurlLibrary> curl_;
  CURLM* multi_;
  std::chrono::milliseconds timeLimit_;
  Log* log_;
  // Keyed by easy handle, which is how curl's completion messages identify a transfer.
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> running_;
};

CurlHttpClient::CurlHttpClient(std::filesystem::path dataFolder, std::chrono::milliseconds timeLimit, Log* log,
                               std::string library)
    : dataFolder_(std::move(dataFolder)), timeLimit_(timeLimit), log_(log), library_(std::move(library)) {}

// Defined here, where Transfers is a complete type. If a load is still running, destroying its
// future waits for it to end.
CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<WebRequest> CurlHttpClient::Get(const std::string& url, std::size_t keepBytes) {
  auto request = std::make_shared<WebRequest>(url);
  if (transfers_) {
    Start(request, url, keepBytes);
  } else if (!cannotLoad_.empty()) {
    due_.push_back({request, "", cannotLoad_});
  } else {
    waiting_.push_back({request, url, keepBytes});
  }
  return request;
}

// A transfer that cannot start is reported on a later poll, as the caller of Get does not have its
// request yet.
void CurlHttpClient::Start(const std::shared_ptr<WebRequest>& request, const std::string& url, std::size_t keepBytes) {
  std::string why;
  if (!transfers_->Start(request, url, keepBytes, why)) due_.push_back({request, "", std::move(why)});
}

// The request is named by the plain joined path, but only the resolved path is opened; a refused
// path and an unreadable file give the same error.
std::shared_ptr<WebRequest> CurlHttpClient::ReadPackaged(const std::string& relativePath) {
  auto request = std::make_shared<WebRequest>((dataFolder_ / relativePath).string());
  const auto path = ResolvePackagedPath(dataFolder_, relativePath);
  std::optional<std::string> bytes = path ? ReadFile(*path) : std::nullopt;
  if (bytes)
    due_.push_back({request, std::move(*bytes), ""});
  else
    due_.push_back({request, "", "Couldn't open file " + request->Url()});
  return request;
}

void CurlHttpClient::Poll() {
  // The list is emptied before the loop, so anything queued while these finish waits for the next
  // poll and cannot disturb the iteration.
  for (Due& d : std::exchange(due_, {})) d.request->Finish(0, std::move(d.body), std::move(d.error));
  // Loaded beside the frames, from the poll after the one that first finds a request waiting: the
  // first requests are made in the first frame, which is drawn before the loading competes with it.
  if (!loading_.valid() && !waiting_.empty() && std::exchange(requestsSeen_, true))
    loading_ = std::async(std::launch::async, CurlLibrary::Load, library_);
  // A zero wait only asks whether the load is done, so the frame is not held up.
  if (loading_.valid() && loading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeLibrary();
  if (transfers_) transfers_->Poll();
}

// Runs once: get() leaves the future invalid, and afterwards either `transfers_` or `cannotLoad_`
// is set, so Get adds nothing more to the waiting list. get() also rethrows what Load threw, which
// lands in the same catch as a failure to create the multi handle.
void CurlHttpClient::TakeLibrary() {
  try {
    transfers_ = std::make_unique<Transfers>(loading_.get(), timeLimit_, log_);
  } catch (const std::exception& e) {
    cannotLoad_ = e.what();
    if (log_) log_->Error(cannotLoad_);
  }
  for (Waiting& w : std::exchange(waiting_, {})) {
    if (transfers_)
      Start(w.request, w.url, w.keepBytes);
    else
      due_.push_back({std::move(w.request), "", cannotLoad_});
  }
}

}  // namespace platform

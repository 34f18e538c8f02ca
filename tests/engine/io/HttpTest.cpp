/*
 * Runs HttpRequest against httplib servers on this machine and checks bodies, error texts,
 * receiver calls, limits, timeouts and certificates. A test registers its handlers, starts the
 * server through Serving, sends, and then runs frames, since completions come with the frames.
 * Exchange wraps sending and waiting for requests that end within one frame; endless and stalled
 * ones run their frames themselves. The patience and offline switches are shared by all requests,
 * so the fixture sets the one before each test and resets the other after it.
 */
#include <latch>
#include <thread>

#include <httplib.h>

#include "engine/io/Http.h"
#include "support/Frames.h"
#include "support/Network.h"
#include "support/Serving.h"
#include "support/Throws.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using support::Serving;
using testing::HasSubstr;

struct Download : Object, IHttpReceiver {
    // Stays at -1 if no body was ever announced, which 0 could not show.
    int64_t offset = -1;
    int64_t length = -1;
    std::string bytes;
    bool accepts = true;

    void OnBodyStart(int64_t bodyOffset, int64_t bodyLength) override {
        offset = bodyOffset;
        length = bodyLength;
    }
    bool OnBodyData(std::string_view data) override {
        bytes += data;
        return accepts;
    }
};

class Http : public testing::Test {
protected:
    Http() {
        HttpRequest::SetPatience(30);
        // The server waits for idle connections when it stops.
        server.set_keep_alive_max_count(1);
    }
    /// The next test starts online, whatever this one did.
    ~Http() override { HttpRequest::SetOffline(false); }

    /// With patience, one frame is enough.
    static Ref<HttpRequest> Exchange(const Ref<HttpRequest>& request) {
        EXPECT_FALSE(request->Send()->IsDone());
        support::RunFrames();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    httplib::Server server;
};

TEST_F(Http, FormsAndHeadersArriveIntact) {
    // The count of fields shows whether the value was escaped: sent raw, a&b=c would split at the
    // ampersand into two fields instead of one.
    server.Post("/fields", [](const Request& request, Response& response) {
        response.body = fmt::format("{}|{}|{}", request.get_header_value("Authorization"), request.params.size(),
                                    request.get_param_value("code"));
    });
    server.Post("/files", [](const Request& request, Response& response) {
        const auto file = request.get_file_value("save");
        response.body = file.filename + "|" + file.content + "|" + request.get_file_value("code").content;
    });
    const Serving serving(server);

    HttpForm form;
    form.AddField("code", "a&b=c +弓");
    const auto request = New<HttpRequest>(serving.Url("/fields"), form);
    request->SetHeader("Authorization", "Bearer 7");
    // The refused header must leave the request usable, for the same one is sent next.
    EXPECT_THROWS(request->SetHeader("Name", "x\r\nEvil: 1"), "line break");
    EXPECT_EQ(Exchange(request)->Body(), "Bearer 7|1|a&b=c +弓");
    EXPECT_EQ(Exchange(New<HttpRequest>(serving.Url("/fields"), HttpForm()))->Body(), "|0|");

    // With a file added, the same form goes out as multipart, and code arrives as one of its
    // parts. The explicit length keeps the zero byte in the content.
    form.AddFile("save", std::string("a\0b", 3), "save.bin");
    EXPECT_EQ(Exchange(New<HttpRequest>(serving.Url("/files"), form))->Body(),
              "save.bin|" + std::string("a\0b", 3) + "|a&b=c +弓");
}

TEST_F(Http, FailuresSayWhy) {
    // No handler is registered, so every path on this server answers 404.
    const Serving serving(server);
    const std::pair<std::string, std::string> cases[] = {
        {serving.Url("/absent"), "404"},
        {fmt::format("http://127.0.0.1:{}/", support::UnusedPort()), "connect"},
        {"file:///etc/hostname", "not supported"},
    };
    for (const auto& [url, reason] : cases) {
        const auto request = Exchange(New<HttpRequest>(url));
        EXPECT_FALSE(request->Succeeded());
        EXPECT_THAT(request->ErrorText(), HasSubstr(reason));
    }
    HttpRequest::SetOffline(true);
    EXPECT_THAT(Exchange(New<HttpRequest>(serving.Url("/")))->ErrorText(), HasSubstr("offline"));
}

TEST_F(Http, AReceiverGetsOnlyGoodBodiesAndLearnsWhereTheyBelong) {
    const std::string content = std::string(500'000, 'x') + "tail";
    server.Get("/file", [&](const Request&, Response& response) { response.body = content; });
    server.Get("/error", [](const Request&, Response& response) {
        response.status = 500;
        response.body = "error page";
    });
    server.Get("/cut", [](const Request&, Response& response) {
        // Promises 100 bytes, sends 4 and then gives up at offset 4, so the connection ends 96
        // bytes short.
        response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
            return offset == 0 && sink.write("half", 4);
        });
    });
    const Serving serving(server);
    Ref<Download> download;
    const auto fetch = [&](std::string_view path, int64_t from, bool accepts = true) {
        const auto request = New<HttpRequest>(serving.Url(path));
        // A new receiver for each fetch, so the checks after it see that fetch alone.
        request->receiver = download = New<Download>();
        download->accepts = accepts;
        if (from > 0) request->SetRangeFrom(from);
        return Exchange(request)->Succeeded();
    };

    EXPECT_TRUE(fetch("/file", 0));
    EXPECT_TRUE(download->offset == 0 && download->bytes == content);
    EXPECT_TRUE(fetch("/file", 500'000));
    // The content is 500,004 bytes long. Asked for from 500,000, the receiver gets the last 4, and
    // length counts those that are sent, not the whole file.
    EXPECT_EQ(std::tie(download->offset, download->length, download->bytes), std::tuple(500'000, 4, "tail"));
    EXPECT_FALSE(fetch("/file", 0, false));
    EXPECT_FALSE(fetch("/error", 0));
    // Still empty, though the server sent a body: a receiver that appends to a partial file would
    // otherwise take in the error page.
    EXPECT_EQ(download->bytes, "");
    EXPECT_FALSE(fetch("/cut", 0));
    // What came before the break has been handed over already, so a receiver may hold part of a
    // body when the request fails.
    EXPECT_EQ(download->bytes, "half");
}

TEST_F(Http, AReplyIsBoundedWhetherKeptOrReceivedAndWhateverItsStatus) {
    // Sent piece by piece without a length, so that only counting what arrives can stop it.
    const auto endless = [](const Request&, Response& response) {
        response.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string piece(64 * 1024, 'x');
            return sink.write(piece.data(), piece.size());
        });
    };
    server.Get("/endless", endless);
    server.Get("/endless-error", [&](const Request& request, Response& response) {
        endless(request, response);
        response.status = 500;
    });
    server.Get("/small", [](const Request&, Response& response) { response.body = std::string(1000, 'y'); });
    const Serving serving(server);

    for (const char* path : {"/endless", "/endless-error"}) {
        const auto request = New<HttpRequest>(serving.Url(path));
        request->Send();
        ASSERT_TRUE(support::RunUntil([&] { return request->IsDone(); }));
        EXPECT_THAT(request->ErrorText(), HasSubstr("longer than"));
        EXPECT_LE(std::ssize(request->Body()), HttpRequest::kMostReplyBytes);
    }

    const auto download = New<Download>();
    const auto received = New<HttpRequest>(serving.Url("/small"));
    received->receiver = download;
    // One below the 1000 bytes of the body, while exact sets the very size: a body as long as the
    // bound is still allowed.
    received->mostBodyBytes = 999;
    EXPECT_FALSE(Exchange(received)->Succeeded());
    EXPECT_LE(download->bytes.size(), 999u);
    const auto exact = New<HttpRequest>(serving.Url("/small"));
    exact->mostBodyBytes = 1000;
    EXPECT_TRUE(Exchange(exact)->Succeeded());
}

TEST_F(Http, AStalledRequestTimesOutInFrameTimeAndAnAbortedOneIsSilent) {
    std::latch release(1);
    server.Get("/stall", [&](const Request&, Response&) { release.wait(); });
    const Serving serving(server);
    // These requests cannot end by waiting longer, so the fixture's 30 gives way to a short
    // patience.
    HttpRequest::SetPatience(0.01);

    List<std::string> errors;
    const auto send = [&](float HttpRequest::* limit, float seconds) {
        const auto request = New<HttpRequest>(serving.Url("/stall"));
        (*request).*limit = seconds;
        return request->Send([&](const Ref<HttpRequest>& done) { errors.Add(done->ErrorText()); });
    };
    send(&HttpRequest::timeoutSeconds, 20);
    send(&HttpRequest::idleTimeoutSeconds, 30);
    // Zero means no limit: this one is still running after 31 seconds, when both others have
    // failed.
    const auto unlimited = send(&HttpRequest::timeoutSeconds, 0);

    // Frame time reaches 19, 21 and then 31 seconds: none has failed at 19, the limit of 20 has
    // struck by 21, and the one of 30 by 31.
    support::RunSeconds(19);
    EXPECT_EQ(errors.Count(), 0);
    support::RunSeconds(2);
    EXPECT_EQ(errors.Count(), 1);
    support::RunSeconds(10);
    EXPECT_FALSE(unlimited->IsDone());
    unlimited->Abort();
    support::RunFrames();
    // Two entries, not three: the aborted request never called its completion.
    EXPECT_THAT(errors, testing::ElementsAre("Request timeout", "Request timeout"));
    // Lets the waiting handlers return; the server cannot finish stopping while they block.
    release.count_down();
}

TEST_F(Http, CompletionsRunInSendingOrderAndOneThatThrowsCostsTheOthersNothing) {
    server.Get("/", [](const Request&, Response&) {});
    const Serving serving(server);
    std::string order;
    for (const char name : {'a', 'b', 'c'}) {
        // The name is captured by value, since the loop variable is gone when the completions run.
        New<HttpRequest>(serving.Url("/"))->Send([&order, name](const Ref<HttpRequest>&) {
            order += name;
            if (name == 'b') throw Error("bad reply");
        });
    }
    support::RunFrames();
    EXPECT_EQ(order, "abc");
    EXPECT_TRUE(support::TookError("bad reply"));
}

TEST_F(Http, CertificatesAndHostNamesAreVerified) {
    const auto& certificate = support::Certificate::Localhost();
    httplib::SSLServer secure(certificate.file.c_str(), certificate.keyFile.c_str());
    secure.set_keep_alive_max_count(1);
    secure.Get("/", [](const Request&, Response& response) { response.body = "hello"; });
    const Serving serving(secure);
    const auto fetch = [&](std::string_view origin, const std::string& caFile) {
        const auto request = New<HttpRequest>(serving.Url("/", origin));
        request->caFile = caFile;
        return Exchange(request);
    };

    // The certificate is self-signed, so naming it as the CA file is what makes it accepted.
    EXPECT_EQ(fetch("https://localhost", certificate.file)->Body(), "hello");
    EXPECT_THAT(fetch("https://localhost", "")->ErrorText(), HasSubstr("self-signed"));
    EXPECT_THAT(fetch("https://127.0.0.1", certificate.file)->ErrorText(), HasSubstr("subject name"));
}

}  // namespace
}  // namespace engine

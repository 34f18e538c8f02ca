/*
 * Carries messages as frames over one TCP connection. `SendData` compresses, enciphers and frames
 * a message at once; on the way in, `OnUpdate` has `Receive` cut whole frames into a queue, from
 * which `Raise` checks, deciphers and dispatches them a few at a time. The two directions differ:
 * a received frame has a 16-bit message number before its flag, a sent one has none.
 */
#include "game/net/socket/NetWorkSocket.h"

#include "engine/io/Encoding.h"
#include "engine/io/TcpStream.h"
#include "game/app/GameHooks.h"
#include "game/core/GameDebug.h"
#include "game/core/events/EventCenter.h"
#include "game/data/store/GameEncryption.h"
#include "game/net/socket/GameMemoryStream.h"

namespace game {
namespace {

constexpr size_t m_CompressLen = 200;
constexpr int kCompressionLevel = 1;
constexpr size_t kLengthSize = sizeof(uint16_t);
// One byte of flag and two of checksum. The length in front counts these and the payload, but not
// itself.
constexpr size_t kFlagAndChecksumSize = 3;
constexpr int kTakesPerRound = 6;

}  // namespace

// The text "123456789" has the plain MODBUS value 0x4B37 and gives 0x374B here; empty input gives
// 0xFFFF.
uint16_t CalculateCrc16(std::string_view bytes) {
    constexpr uint16_t kPolynomial = 0xA001;
    uint16_t crc = 0xFFFF;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    }
    return std::rotl(crc, 8);
}

NetWorkSocket::NetWorkSocket() = default;

NetWorkSocket::~NetWorkSocket() = default;

Ref<AsyncLoadProcess> NetWorkSocket::Init(const std::string& ip, int port) {
    GameHooks::OnGameUpdate += {this, &NetWorkSocket::OnUpdate};
    Connect(ip, port);
    const Ref<AsyncLoadProcess> process = New<AsyncLoadProcess>();
    process->SetComplete();
    return process;
}

bool NetWorkSocket::Connect(const std::string& ip, int port) {
    if (m_Server) return false;
    try {
        m_Server = std::make_unique<TcpStream>(ip, port);
        // Half a frame left from an earlier connection would shift every length read from the new
        // one.
        m_receiveStream.clear();
        GameDebug::Log("连接成功");
    } catch (const Error& error) {
        GameDebug::Log("连接失败{}", error.what());
    }
    return m_Server != nullptr;
}

void NetWorkSocket::SendData(std::string_view message) {
    if (m_Server) m_Server->Send(MakeSendData(message));
}

void NetWorkSocket::OnClose() { m_Server.reset(); }

std::string NetWorkSocket::MakeSendData(std::string_view message) {
    // A message of 200 bytes goes as it is, one of 201 is compressed. Compression comes before the
    // cipher, since enciphered bytes hardly shrink.
    const bool isCompressed = message.size() > m_CompressLen;
    const std::string payload =
        GameEncryption::AESEncryptionByte(isCompressed ? Zlib::Compress(message, kCompressionLevel) : message);
    const size_t length = payload.size() + kFlagAndChecksumSize;
    // The largest payload is 65532 bytes. One of 32 gives a length of 35 and a frame of 37 bytes.
    if (!std::in_range<uint16_t>(length)) throw Error("the message is too long for a frame");

    GameMemoryStream frame;
    frame.Write(static_cast<uint16_t>(length));
    frame.Write(isCompressed);
    frame.Write(CalculateCrc16(payload));
    return frame.bytes + payload;
}

void NetWorkSocket::OnUpdate() {
    if (m_Server) Receive();
    // The count runs on across frames, and an attempt on the empty queue counts too.
    while (m_ReceiveCount < kTakesPerRound) {
        ++m_ReceiveCount;
        if (m_ReceiveQueue.IsEmpty()) return;
        Raise(m_ReceiveQueue.TakeAt(0));
    }
    // Reached only when six attempts are used up. Starting from 0 with two messages queued, the
    // third attempt finds nothing and returns with the count at 3, which leaves three attempts for
    // the next update.
    m_ReceiveCount = 0;
}

void NetWorkSocket::Receive() {
    m_receiveStream += m_Server->Receive();
    while (m_receiveStream.size() >= kLengthSize) {
        const size_t length = GameMemoryStream(m_receiveStream.substr(0, kLengthSize)).Read<uint16_t>();
        // The length stays in the buffer until the whole frame is there, so the next update reads
        // it again.
        if (m_receiveStream.size() < kLengthSize + length) break;
        m_ReceiveQueue.Add(m_receiveStream.substr(kLengthSize, length));
        m_receiveStream.erase(0, kLengthSize + length);
    }
    // Frames that arrived before the close are already queued, and are still raised afterwards.
    if (m_Server->IsOpen()) return;
    GameDebug::Log("服务器断开连接");
    OnClose();
}

void NetWorkSocket::Raise(std::string body) {
    GameMemoryStream frame(std::move(body));
    const auto number = frame.Read<uint16_t>();
    const bool isCompressed = frame.ReadBool();
    const auto checksum = frame.Read<uint16_t>();
    // A view into `frame`, which must therefore outlive it.
    const std::string_view payload = frame.ReadBytes();

    std::string message;
    try {
        // The checksum covers the enciphered bytes, so it is compared before deciphering. An empty
        // body reads as zeros and is dropped here, as the checksum of nothing is not 0.
        if (CalculateCrc16(payload) != checksum) throw Error("its checksum is wrong");
        message = GameEncryption::AESDecryptionByte(payload);
        if (isCompressed) message = Zlib::Decompress(message);
    } catch (const Error& error) {
        return GameDebug::LogError("message {} is dropped: {}", number, error.what());
    }
    // Outside the `try`, so that an error from a listener is not logged as a damaged message.
    Event<uint16_t, std::string>{std::to_string(number)}.Dispatch(number, message);
}

}  // namespace game

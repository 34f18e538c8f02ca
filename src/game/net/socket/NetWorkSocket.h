#pragma once

#include "game/core/AsyncLoadProcess.h"
#include "game/core/Singleton.h"

namespace engine {
class TcpStream;
}

namespace game {

/// The checksum of a frame: CRC-16/MODBUS with its two bytes exchanged.
uint16_t CalculateCrc16(std::string_view bytes);

/// A TCP client of length-prefixed frames whose payloads are compressed when long, enciphered and checksummed.
/// A received message is raised as `Event<uint16_t, std::string>`, named by its number in decimal.
class NetWorkSocket : public Singleton<NetWorkSocket> {
public:
    NetWorkSocket();
    ~NetWorkSocket() override;

    /// Connects and starts handling messages. The step is complete whether or not that worked.
    Ref<AsyncLoadProcess> Init(const std::string& ip, int port);
    /// False when it fails, or when there is a connection already.
    bool Connect(const std::string& ip, int port);
    void SendData(std::string_view message);
    void OnClose();

    /// Throws for a message too long to be framed.
    static std::string MakeSendData(std::string_view message);

private:
    void OnUpdate();
    void Receive();
    static void Raise(std::string body);

    std::unique_ptr<TcpStream> m_Server;
    /// The start of a frame that is not yet whole.
    std::string m_receiveStream;
    List<std::string> m_ReceiveQueue;
    int m_ReceiveCount = 0;
};

}  // namespace game

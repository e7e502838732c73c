/*
 * Runs a HuxClient against a ScriptedPeer on the same machine and checks the exact bytes the
 * client sends and the events it raises. The fixture turns events and user messages into short
 * strings in _events, and Events hands them over joined by commas, so one comparison covers both
 * content and order. Queued messages leave when the test calls Update, which NextFrame and Events
 * do while they wait; reading from the peer directly shows what the client does without it.
 * Logging in spends counter 1, so the first message after a login carries counter 2.
 */
#include "netclient/HuxClient.h"

#include "FailureText.h"
#include "ScriptedPeer.h"
#include "core/logging/LogLines.h"
#include "netclient/io/MessageCompressor.h"
#include "netclient/util/Limits.h"
#include "netclient/util/MessageTracer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace Taleon::Net {
namespace {

using namespace std::chrono_literals;

// QByteArray::fromHex skips characters that are not hex digits, so the spaces in the literals
// merely set the fields apart.
QByteArray Hex(const char* hex) {
    return QByteArray::fromHex(hex);
}

/// User "u", no data, reconnect key "KEY".
const QByteArray LOGIN_SUCCESS = Hex("01 0001 75 01 0003 4b4559");
// Offsets in a frame from the client: four bytes of length, four of checksum, four of counter, one
// compression flag, then the payload. Frames from the server carry no counter, so these offsets do
// not fit them.
constexpr int COUNTER_AT = 8;
constexpr int COMPRESSION_AT = 12;
constexpr int PAYLOAD_AT = 13;

// Code 06 marks a user message and 07 a 32-bit integer, so UserMessage(1) shows up in _events as
// "1".
QByteArray UserMessage(int number) {
    return ServerFrame(Hex("06 07") + BigEndian(quint32(number)));
}

// Each Create replaces the client but keeps the peer, so a test can go through several clients and
// connections in a row.
class Client : public testing::Test {
protected:
    void Create(const ClientSettings& settings) {
        _client = std::make_unique<HuxClient>(settings);
        Record<ConnectSuccessEvent>([](const auto& event) { return "connected " + event.UserId; });
        Record<ConnectErrorEvent>([](const auto& event) { return QString("connect error %1").arg(int(event.Code)); });
        Record<ReconnectSuccessEvent>([](const auto&) { return "reconnected"; });
        Record<ReconnectErrorEvent>(
            [](const auto& event) { return QString("reconnect error %1").arg(int(event.Reason)); });
        Record<DisconnectEvent>([](const auto& event) { return QString("logged out %1").arg(int(event.Reason)); });
        Record<ConnectionLostEvent>([](const auto&) { return "lost"; });
        // The event list gets just the word "exception"; the reason with its causes goes to
        // _failures, so that tests of the order need not spell it out.
        Record<ClientExceptionEvent>([this](const auto& event) {
            _failures << DescribeFailure(event.Exception);
            return "exception";
        });
        // A handler for Value hears user messages of whatever type, and the trace gives them as
        // text, with strings in quotes.
        _client->AddMessageHandler<Value>([this](const Value& message) { _events << MessageTracer::Trace(message); });
    }

    // Without a heartbeat no ping goes out, so the first frame the peer reads is the login.
    void Connect(const ClientSettings& settings = {.EnableHeartbeat = false}) {
        Create(settings);
        _client->Connect("127.0.0.1", _peer.Port(), "z", "l", "PW");
        _peer.Accept();
    }

    // Calling this with no argument switches the heartbeat off, while passing {} takes the
    // defaults of ClientSettings, where it is on. The peer has to read the ping before the login
    // in that case. A failed ASSERT_EQ leaves only this helper, and the test that called it goes
    // on.
    void LogIn(const ClientSettings& settings = {.EnableHeartbeat = false}) {
        Connect(settings);
        if (settings.EnableHeartbeat) {
            NextFrame();
        }
        NextFrame();
        _peer.Write(ServerFrame(LOGIN_SUCCESS));
        ASSERT_EQ(Events(1), "connected u");
    }

    // Gives up after ten seconds without reporting it, so the check that follows in the caller is
    // what fails. When the condition already holds, Update does not run at all.
    void UpdateUntil(const std::function<bool()>& done) {
        const QDeadlineTimer deadline(10s);
        for (; !done() && !deadline.hasExpired(); std::this_thread::sleep_for(1ms)) {
            _client->Update();
        }
    }

    QByteArray NextFrame() {
        UpdateUntil([this] { return _peer.HasInput(); });
        return _peer.ReadFrame();
    }

    /// Waits for that many events and gives all that came.
    std::string Events(int count) {
        // One more Update after the awaited count brings out a surplus event, which then breaks
        // the caller's comparison.
        UpdateUntil([&] { return _events.size() >= count; });
        _client->Update();
        return std::exchange(_events, {}).join(", ").toStdString();
    }

    ScriptedPeer _peer;
    QStringList _events;
    QStringList _failures;
    // Declared last and so destroyed first, while the lists that its listeners write to and the
    // peer still exist.
    std::unique_ptr<HuxClient> _client;

private:
    template <class T>
    void Record(auto describe) {
        _client->AddEventListener<T>([this, describe](const T& event) { _events << describe(event); });
    }
};

TEST_F(Client, PingsWithCounterZeroThenLogsInWithCounterOne) {
    Connect({});
    const QByteArray ping = NextFrame();
    // 0x12 is 18 bytes after the length: checksum 4, counter 4, flag 1 and a payload of 9, of
    // which only the code 08 is compared.
    EXPECT_EQ(ping.first(4), Hex("00000012"));
    EXPECT_EQ(ping.mid(COUNTER_AT, 6), Hex("00000000 00 08"));
    EXPECT_EQ(NextFrame().toHex(), Hex("00000015 f73671de 00000001 00 01 0001 7a 0001 6c 0002 5057 01").toHex());

    // The server's own ping, 08, arrives right behind the login's answer. The client replies with
    // 09 under counter 0, so pings and their answers leave the numbering of the other messages
    // alone.
    _peer.Write(ServerFrame(LOGIN_SUCCESS) + ServerFrame(Hex("08")));
    EXPECT_EQ(Events(1), "connected u");
    EXPECT_EQ(_client->State(), ClientState::CONNECTED);
    EXPECT_EQ(NextFrame(), Hex("0000000a abde5729 00000000 00 09"));

    // The first message waits in the queue for an Update, and the second, sent with the last
    // argument true, goes out at once. It therefore overtakes the first and takes counter 2; the
    // queued one gets its counter, 3, only when it leaves.
    _client->Send(true, "r");
    EXPECT_FALSE(_peer.HasInput(20));
    _client->Send(false, std::nullopt, true);
    EXPECT_EQ(_peer.ReadFrame().mid(COUNTER_AT), Hex("00000002 00 06 02"));
    EXPECT_EQ(NextFrame().mid(COUNTER_AT), Hex("00000003 00 07 0001 72 03"));
}

TEST_F(Client, DeflatesFrom1024Bytes) {
    LogIn();
    // The message code, the value's code and the text's length take four bytes.
    _client->Send(QString(1019, 'a'));
    // 4 + 1019 makes a payload of 1023 bytes, which leaves as it is under flag 0. One letter more
    // makes 1024, and the flag turns to 1.
    EXPECT_EQ(NextFrame().mid(COMPRESSION_AT), Hex("00 06 0b 03fb") + QByteArray(1019, 'a'));
    _client->Send(QString(1020, 'a'));
    const QByteArray frame = NextFrame();
    EXPECT_EQ(frame[COMPRESSION_AT], 1);
    // ServerFrame computes a checksum over the same compressed payload but with flag 0 and no
    // counter. Equal checksums show that neither of those two fields enters into it.
    EXPECT_EQ(frame.mid(4, 4), ServerFrame(frame.mid(PAYLOAD_AT)).mid(4, 4));
    EXPECT_EQ(DeflateMessageCompressor().Decompress(ByteBuffer(frame.mid(PAYLOAD_AT))).Bytes(),
              Hex("06 0b 03fc") + QByteArray(1020, 'a'));
}

TEST_F(Client, FramesArriveWhereverTheStreamIsSplit) {
    LogIn();
    // The second frame is compressed, so the cuts also fall inside deflated data.
    const QByteArray stream = UserMessage(1) + ServerFrame(Deflated(Hex("06 07 00000002")), 1);
    for (int cut = 0; cut < stream.size(); ++cut) {
        _peer.Write(stream.first(cut));
        // The pause gives the client time to read the first part alone; otherwise both writes
        // could arrive as one.
        std::this_thread::sleep_for(2ms);
        _peer.Write(stream.sliced(cut));
        EXPECT_EQ(Events(2), "1, 2") << cut;
    }
    // A payload of 20004 bytes between two small frames checks that a long frame is put together
    // without eating into the next.
    _peer.Write(UserMessage(1) + ServerFrame(Hex("06 0b 4e20") + QByteArray(20000, 'a')) + UserMessage(3));
    EXPECT_EQ(Events(3), "1, \"" + std::string(20000, 'a') + "\", 3");
}

TEST_F(Client, WaitsForTheAnswerToItsPingBeforeItDropsASilentServer) {
    // The clock starts after the login, so only the wait for the lost connection is measured.
    const auto silence = [this](int64_t idleTimeout) {
        LogIn({.HeartbeatInterval = 20, .TimerInterval = 5, .IdleTimeout = idleTimeout});
        QElapsedTimer silence;
        silence.start();
        EXPECT_EQ(Events(1), "lost");
        return silence.elapsed();
    };
    // Ten times the wait for an answer, one run after the other: a client that dropped without waiting would take
    // about as long for both.
    const qint64 shorter = silence(50);
    const qint64 longer = silence(500);
    EXPECT_GT(longer, 2 * shorter) << shorter << " ms and " << longer << " ms";
}

TEST_F(Client, DropsASilentServerAndResumes) {
    LogIn({});
    EXPECT_EQ(Events(1), "lost");
    // These frames were sent before the connection was dropped: the ping that got no answer, then
    // message 05 with counter 2.
    EXPECT_EQ(_peer.ReadFrame()[PAYLOAD_AT], 8);
    EXPECT_EQ(_peer.ReadFrame().mid(COUNTER_AT), Hex("00000002 00 05"));

    _client->Reconnect();
    _peer.Accept();
    EXPECT_EQ(NextFrame()[PAYLOAD_AT], 8);
    // A new connection counts from 1 again. Message 03 carries the zone "z", the user "u" and the
    // key "KEY" that the login's answer brought.
    EXPECT_EQ(NextFrame().mid(COUNTER_AT), Hex("00000001 00 03 0001 7a 0001 75 0003 4b4559"));
    // Reconnect error 0 does not end the attempt: the success that follows it is still taken.
    _peer.Write(ServerFrame(Hex("04 00000000 01")) + ServerFrame(Hex("03")));
    EXPECT_EQ(Events(2), "reconnect error 0, reconnected");
    EXPECT_EQ(_client->State(), ClientState::CONNECTED);
}

TEST_F(Client, ABadFrameRaisesOneExceptionAndTheNextStillArrives) {
    LogIn();
    // Each bad frame has a believable length, so the client knows where the next one starts. The
    // dump in a failure leaves out the middle of a long frame, and for a cut login answer, plain
    // or compressed, it is replaced by asterisks, since those bytes hold the reconnect key.
    const std::pair<QByteArray, const char*> cases[] = {
        {Hex("00000006 00000001 00 08"),
         "failed to Decode: 000000010008 <- invalid crc32, calculated: 3705235391, received: 1"},
        {ServerFrame(Hex("08"), 2), "Unsupported compressor type: 2"},
        {ServerFrame(Hex("07") + QByteArray(54, 'a')),
         "000761616161...61616161616161616161 <- server message type not found: 7"},
        {ServerFrame(Hex("06 01")), "failed message Decode: Taleon::Net::UserServerMessage"},
        {ServerFrame(Deflated(Hex("06 07 00000002")).chopped(2), 1), "cut or corrupt"},
        {ServerFrame(Deflated(QByteArray(MAX_INFLATED_SIZE + 1, 8)), 1), "inflated size exceeds"},
        {ServerFrame(LOGIN_SUCCESS.chopped(1)), "failed to Decode: ****** <-"},
        {ServerFrame(Deflated(LOGIN_SUCCESS.chopped(1)), 1), "failed to Decode: ****** <-"},
    };
    for (const auto& [frame, reason] : cases) {
        _peer.Write(frame + UserMessage(1));
        ASSERT_EQ(Events(2), "exception, 1");
        EXPECT_TRUE(_failures.back().contains(reason)) << _failures.back().toStdString();
    }
}

TEST_F(Client, AnImpossibleFrameLengthIsReportedAndCloses) {
    // The length 4 has room for the checksum but not for the compression flag. After a length that
    // cannot be right there is no telling where the next frame begins, so the connection is
    // closed, unlike after a bad frame of known size.
    for (const quint32 length : {quint32(MAX_FRAME_LENGTH + 1), 4U, 0xffffffffU}) {
        LogIn();
        _peer.Write(UserMessage(1) + BigEndian(length));
        EXPECT_EQ(Events(3), "1, exception, lost");
    }
}

TEST_F(Client, DeliversWhatCameBeforeALogoutAndRunsNothingBehindIt) {
    LogIn();
    _client->Send("never sent");
    _peer.Write(UserMessage(1) + ServerFrame(Hex("05 00000006 01")) + ServerFrame(LOGIN_SUCCESS));
    // No Update has run since Send, so the text is still queued when the logout arrives, and the
    // peer gets nothing. The login answer behind the logout must not raise "connected" either.
    EXPECT_EQ(_peer.ReadFrame(), "");
    EXPECT_EQ(Events(2), "1, logged out 6");
    EXPECT_EQ(_client->State(), ClientState::DISCONNECTED);
}

TEST_F(Client, ReportsFailedLogins) {
    Connect();
    _peer.Write(ServerFrame(Hex("02 00000004 01")));
    EXPECT_EQ(Events(1), "connect error 4");

    Connect({.HeartbeatInterval = 50, .TimerInterval = 10, .IdleTimeout = 50});
    EXPECT_EQ(Events(1), "connect error 8");

    // The temporary peer is gone at the end of this statement, which leaves a port where nobody
    // listens.
    const int closedPort = ScriptedPeer().Port();
    _client->Connect("127.0.0.1", closedPort, "z", "l", "PW");
    EXPECT_EQ(Events(1), "connect error 0");
    // No login has succeeded on this client, so it has no reconnect key to offer and reports error
    // 4.
    _client->Reconnect();
    EXPECT_EQ(Events(1), "reconnect error 4");
}

TEST_F(Client, AConnectThatTimesOutLeavesTheNextOneAlone) {
    // A listener whose backlog is full lets further connects hang.
    ScriptedPeer busy;
    HuxClient first({.EnableHeartbeat = true});
    first.Connect("127.0.0.1", busy.Port(), "z", "l", "PW");
    // Time for the first client's connection to take its place in the backlog.
    std::this_thread::sleep_for(200ms);

    Create({.EnableHeartbeat = false, .ConnectTimeout = 300});
    _client->Connect("127.0.0.1", busy.Port(), "z", "l", "PW");
    EXPECT_EQ(Events(1), "connect error 8");
    // Accepting makes room, so the attempt that was given up could still complete now. It must not
    // disturb the connection to the other peer, whose first frame has to be a login with counter
    // 1.
    busy.Accept();
    _client->Connect("127.0.0.1", _peer.Port(), "z", "l", "PW");
    _peer.Accept();
    EXPECT_EQ(NextFrame().mid(COUNTER_AT, 6), Hex("00000001 00 01"));
}

TEST_F(Client, HexDumpsShowNeitherThePasswordNorTheReconnectKey) {
    const auto log = LogLines::Start();
    Create({.EnableHeartbeat = false});
    _client->SetDumpHexEnabled(true);
    _client->Connect("127.0.0.1", _peer.Port(), "z", "l", "secret");
    _peer.Accept();
    NextFrame();
    _peer.Write(ServerFrame(LOGIN_SUCCESS) + UserMessage(1));
    Events(2);
    _client->Reconnect();
    _peer.Accept();
    NextFrame();
    _client.reset();

    // The plain message must appear in the dump, which proves that dumping is on; without this the
    // checks for the secrets would pass on an empty log. The two masked frames are the login and
    // the reconnect.
    EXPECT_TRUE(log->Text.contains("received " + UserMessage(1).toHex())) << log->Text.toStdString();
    EXPECT_EQ(log->Text.count("SEND ******"), 2);
    for (const QByteArray secret : {"secret", "KEY"}) {
        EXPECT_FALSE(log->Text.contains(secret) || log->Text.contains(secret.toHex())) << log->Text.toStdString();
    }
}

TEST_F(Client, ClosesOnceWhoeverCloses) {
    for (int round = 0; round < 20; ++round) {
        LogIn();
        {
            // Three closings race: the client's own from another thread, the peer's reset and the
            // socket check. The thread is joined at the end of the block, before the events are
            // counted, and the rounds vary the timing.
            const std::jthread closer([this] { _client->CloseConnection(); });
            _peer.Reset();
            _client->CheckSocket();
        }
        EXPECT_EQ(Events(1), "lost");
    }
}

TEST_F(Client, FramesFromSeveralThreadsLeaveWholeAndInOrder) {
    constexpr int EACH = 100;
    LogIn({.EnableHeartbeat = false, .MinSizeToCompress = INT_MAX});
    {
        // More than the socket's buffers hold, with nobody reading yet.
        const auto send = [this] {
            // Both threads are joined before the peer reads anything, so about 12 MB has to be
            // accepted by Send without waiting for the reader; a Send that blocked on the socket
            // would hang the test.
            for (int i = 0; i < EACH; ++i) {
                _client->Send(QString(60000, 'a'), std::nullopt, true);
            }
        };
        const std::jthread one(send);
        const std::jthread two(send);
    }
    // The login took counter 1, so the 200 frames carry 2 to 201. Finding them in sequence shows
    // that a counter is taken in the same order as its frame is written.
    for (quint32 counter = 2; counter < 2 + 2 * EACH; ++counter) {
        ASSERT_TRUE(_peer.ReadFrame().mid(COUNTER_AT) ==
                    BigEndian(counter) + Hex("00 06 0b ea60") + QByteArray(60000, 'a'))
            << counter;
    }
}

TEST_F(Client, AMessageThatCannotBeEncodedRaisesAnExceptionAndSpendsNoCounter) {
    LogIn();
    // A text's length travels in two bytes, so 70000 does not fit. The message sent next gets
    // counter 2, as if this one had never been.
    _client->Send(QString(70000, 'a'));
    EXPECT_EQ(Events(1), "exception");
    EXPECT_TRUE(_failures.back().startsWith("failed message Encode: Taleon::Net::ZoneClientMessage"));
    _client->Send(true);
    EXPECT_EQ(NextFrame().mid(COUNTER_AT), Hex("00000002 00 06 03"));
}

} // namespace
} // namespace Taleon::Net

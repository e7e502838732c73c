#pragma once

#include "http/AnswersInFlight.h"
#include "http/Budget.h"
#include "http/Connections.h"
#include "http/Listener.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>

namespace Taleon::Standin {

class HandlerPool;

/// What the connections share.
struct Listener::Front {
    Front(int port, std::size_t capacity, const std::filesystem::path& folder);

    /// Accepts connections on the thread that serves, until accepting fails for good, which ends the process: a new
    /// connection is taken as it comes, never behind the sockets that are busy, and its first request, where it has
    /// come, is read at once.
    [[noreturn]] void AcceptAll();
    /// Begins serving a connection that has been accepted. Nothing else of the connection runs yet, so this may run
    /// off its strand.
    void Serve(boost::asio::ip::tcp::socket socket);

    boost::asio::io_context Io;
    boost::asio::ip::tcp::acceptor Acceptor;
    Connections Open;
    /// The bodies being read, and those that came whole with their heads.
    Budget Bodies;
    /// The heads that have grown past what a head's first read takes.
    Budget Heads;
    AnswersInFlight Answers;
    HandlerPool* Handlers = nullptr;
    Admitter Admit;
    Responder Respond;
    QuickResponder AnswerAtOnce;
    WritesOf Writes;
    /// The sockets' threads wait for work until the process ends.
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> Working;
};

} // namespace Taleon::Standin

#pragma once

#include "http/AnswersInFlight.h"
#include "http/Budget.h"
#include "http/Connections.h"
#include "http/Listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

namespace Taleon::Standin {

class HandlerPool;

/// What the connections share.
struct Listener::Front {
    Front(int port, std::size_t capacity);

    void Accept();
    void Accepted(const boost::system::error_code& error, boost::asio::ip::tcp::socket socket);
    /// Begins serving a connection that has been accepted.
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
    boost::asio::steady_timer Backoff;
};

} // namespace Taleon::Standin

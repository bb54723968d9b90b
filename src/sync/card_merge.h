#pragma once
// The card that goes up for a slot edited here. The server's last card is
// the base: a slot shows only a part of a card (no ORG, ADR, BDAY, PHOTO,
// no parts of N, no parameters or groups it has no place for), and the
// phone or mail program that wrote the card keeps all of it. Only what the
// user changed is replaced: FN (and N with it) when the name changed, each
// TEL and EMAIL (with its item group) that went away or came in, NOTE when
// the notes changed, the group and slot properties when they changed.
// Every other line of the server's card stays as it was, byte for byte.

#include <QByteArray>

// `before` and `after` are cards this program writes for the slot: as it was
// when both sides last agreed, and as it is now.
QByteArray mergedCard(const QByteArray &server, const QByteArray &before, const QByteArray &after);

/*
 * Gives each runtime permission one bit, so that a request can carry several in a single number.
 * Camera and audio recording together are 4 | 256 = 260.
 */
#pragma once

#include <cstdint>

namespace quillomar {

/// The bits by which the Android side knows its runtime permissions.
enum PERMISSION : std::int64_t {
  // The shifts are done in int, which is enough up to bit 30; a higher bit would need a 64-bit
  // left operand.
  kReadCalendar = 1 << 0,
  kWriteCalendar = 1 << 1,
  kCamera = 1 << 2,
  kReadContacts = 1 << 3,
  kWriteContacts = 1 << 4,
  kGetAccounts = 1 << 5,
  kAccessFineLocation = 1 << 6,
  kAccessCoraseLocation = 1 << 7,
  kRecordAudio = 1 << 8,
  kReadPhoneState = 1 << 9,
  kCallPhone = 1 << 10,
  kReadCallLog = 1 << 11,
  kWriteCallLog = 1 << 12,
  kAddVoicemail = 1 << 13,
  kUseSIP = 1 << 14,
  kProcessOutgoingCalls = 1 << 15,
  kBodySensors = 1 << 16,
  kSendSMS = 1 << 17,
  kReadSMS = 1 << 18,
  kReceiveSMS = 1 << 19,
  kReceiveWapPush = 1 << 20,
  kReceiveMMS = 1 << 21,
  kReadExternalStorage = 1 << 22,
  kWriteExternalStorage = 1 << 23,
};

}  // namespace quillomar

#include "drivers/common/detectlayouts.h"

#include <iterator>

namespace drivercommon {

namespace {

constexpr DetectField mr(int n)
{
    return static_cast<DetectField>(detManfReserve1 + n - 1);
}

} // namespace

const DetectLayoutField fourFrameFields[] = {
    {0, 0, 0, 8, detManfId},     {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},
    {0, 2, 0, 16, detReserved1}, {0, 2, 0, 8, detPlatformId},  {0, 3, 0, 16, detReserved2},
    {1, 0, 0, 16, detReserved3}, {1, 1, 0, 16, mr(1)},         {1, 2, 0, 16, mr(2)},
    {1, 3, 0, 16, mr(3)},        {2, 0, 0, 16, mr(4)},         {2, 1, 0, 16, mr(5)},
    {2, 2, 0, 16, mr(6)},        {2, 3, 0, 16, mr(7)},         {3, 0, 0, 16, mr(8)},
    {3, 1, 0, 16, mr(9)},        {3, 2, 0, 16, mr(10)},        {3, 3, 0, 16, detReserved4},
};
const int fourFrameFieldCount = static_cast<int>(std::size(fourFrameFields));

const DetectLayoutField twoFrameFields[] = {
    {0, 0, 0, 8, detManfId},     {0, 0, 8, 8, detReserved2},   {0, 1, 0, 8, detAlgVerMinor},
    {0, 1, 8, 8, detAlgVerMajor}, {0, 2, 0, 16, detReserved1}, {0, 2, 0, 8, detPlatformId},
    {0, 3, 0, 16, mr(1)},        {1, 0, 0, 16, mr(2)},         {1, 1, 0, 16, mr(3)},
    {1, 2, 0, 16, mr(4)},        {1, 3, 0, 16, detReserved4},
};
const int twoFrameFieldCount = static_cast<int>(std::size(twoFrameFields));

const DetectField twoFrameCleared[] = {detReserved3, mr(5), mr(6), mr(7), mr(8), mr(9), mr(10)};
const int twoFrameClearedCount = static_cast<int>(std::size(twoFrameCleared));

const DetectLayoutField platform6Fields[] = {
    {0, 0, 0, 8, detManfId},     {0, 0, 8, 8, detReserved2},   {0, 1, 0, 8, detAlgVerMinor},
    {0, 1, 8, 8, detAlgVerMajor}, {0, 2, 0, 16, detReserved1}, {0, 2, 0, 8, detPlatformId},
    {0, 3, 0, 16, mr(1)},        {1, 0, 0, 16, mr(2)},         {1, 1, 0, 16, mr(3)},
    {1, 2, 0, 16, mr(4)},        {1, 3, 0, 16, mr(5)},         {2, 0, 0, 16, mr(6)},
    {2, 1, 0, 16, mr(7)},        {2, 2, 0, 16, mr(8)},         {2, 3, 0, 16, mr(9)},
    {3, 0, 0, 16, mr(10)},       {3, 3, 0, 16, detReserved3},
};
const int platform6FieldCount = static_cast<int>(std::size(platform6Fields));

const DetectLayoutField platform10Fields[] = {
    {0, 0, 0, 8, detManfId},      {0, 1, 0, 8, detAlgVerMinor}, {0, 1, 8, 8, detAlgVerMajor},
    {0, 2, 0, 16, detPlatformId}, {0, 3, 0, 16, detReserved1},  {1, 0, 0, 16, mr(1)},
    {1, 1, 0, 16, mr(2)},         {1, 2, 0, 16, mr(3)},         {1, 3, 0, 16, mr(4)},
    {2, 0, 0, 16, mr(5)},         {2, 1, 0, 16, mr(6)},         {2, 2, 0, 16, mr(7)},
    {2, 3, 0, 16, mr(8)},         {3, 0, 0, 16, mr(9)},         {3, 1, 0, 16, mr(10)},
    {3, 3, 0, 16, detReserved3},
};
const int platform10FieldCount = static_cast<int>(std::size(platform10Fields));

} // namespace drivercommon

#pragma once

namespace platform {

// A point in time, in milliseconds since 1970-01-01 UTC, read in local time.
// Out-of-range or non-finite times make an invalid date: getTime() is NaN
// and the fields read 0.
class Date {
public:
    // Now, from the current movie's DeviceClock (the system clock without a movie).
    Date();
    explicit Date(double msSince1970);
    // Local time; fields may overflow (month 12 is January of the next year),
    // years 0-99 mean 1900-1999.
    Date(double year, double month, double date = 1, double hours = 0, double minutes = 0, double seconds = 0,
         double milliseconds = 0);

    double getTime() const { return time_; }
    bool valid() const;

    // Local fields: month 0-11, day 0-6 with Sunday 0.
    int fullYear() const { return fields_.year; }
    int month() const { return fields_.month; }
    int date() const { return fields_.date; }
    int day() const { return fields_.day; }
    int hours() const { return fields_.hours; }
    int minutes() const { return fields_.minutes; }
    int seconds() const { return fields_.seconds; }
    int milliseconds() const { return fields_.milliseconds; }

    // Milliseconds since 1970 of a UTC date; the same field rules as the local constructor.
    static double UTC(double year, double month, double date = 1, double hours = 0, double minutes = 0,
                      double seconds = 0, double milliseconds = 0);
    static double now();

private:
    struct Fields {
        int year = 0, month = 0, date = 0, day = 0, hours = 0, minutes = 0, seconds = 0, milliseconds = 0;
    };
    void readLocal();

    double time_;
    Fields fields_;
};

}  // namespace platform

#pragma once
// Frame time of one world: scaled game time (frozen by a time scale of 0) and unscaled real time.

namespace Engine {

class Time {
public:
    // Seconds of game time of the last frame (real delta × time scale).
    float DeltaTime() const { return static_cast<float>(_deltaTime); }
    float UnscaledDeltaTime() const { return static_cast<float>(_unscaledDeltaTime); }
    float FixedDeltaTime() const { return static_cast<float>(_fixedDeltaTime); }
    // Game time since start (sum of scaled deltas).
    double TimeSinceStart() const { return _time; }
    double UnscaledTime() const { return _unscaledTime; }
    // Real seconds since start as reported by the backend's clock (headless: the sum of fixed frame steps).
    double RealtimeSinceStartup() const { return _unscaledTime; }
    long long FrameCount() const { return _frameCount; }

    float TimeScale() const { return static_cast<float>(_timeScale); }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(double seconds) { _fixedDeltaTime = seconds > 0 ? seconds : _fixedDeltaTime; }
    // A long hitch (a breakpoint, a suspended laptop) is not allowed to jump game time by more than this.
    void SetMaximumDeltaTime(double seconds) { _maximumDeltaTime = seconds; }
    double MaximumDeltaTime() const { return _maximumDeltaTime; }
    // Frames a second the window loop presents at most (it sleeps between them); 0 or less: uncapped.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Starts a new frame that lasted realDelta real seconds. Called by the world only.
    void BeginFrame(double realDelta) {
        ++_frameCount;
        _unscaledDeltaTime = realDelta < 0 ? 0 : realDelta;
        _unscaledTime += _unscaledDeltaTime;
        const double clamped =
            _unscaledDeltaTime > _maximumDeltaTime ? _maximumDeltaTime : _unscaledDeltaTime;
        _deltaTime = clamped * _timeScale;
        _time += _deltaTime;
    }

private:
    double _deltaTime = 0.0;
    double _unscaledDeltaTime = 0.0;
    double _fixedDeltaTime = 0.02;
    double _maximumDeltaTime = 1.0 / 3.0;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _timeScale = 1.0;
    long long _frameCount = 0;
    int _targetFrameRate = 60;
};

}  // namespace Engine

#pragma once
// Turns the (type, name) pairs of a table row into a parameter list, an
// argument list or the handle (the first name). One to six pairs.
#define QV_PARAM_DECL(type, name) type name
#define QV_PARAM_NAME(type, name) name

#define QV_EACH_1(f, p) f p
#define QV_EACH_2(f, p, ...) f p, QV_EACH_1(f, __VA_ARGS__)
#define QV_EACH_3(f, p, ...) f p, QV_EACH_2(f, __VA_ARGS__)
#define QV_EACH_4(f, p, ...) f p, QV_EACH_3(f, __VA_ARGS__)
#define QV_EACH_5(f, p, ...) f p, QV_EACH_4(f, __VA_ARGS__)
#define QV_EACH_6(f, p, ...) f p, QV_EACH_5(f, __VA_ARGS__)
#define QV_COUNT(...) QV_COUNT_(__VA_ARGS__, 6, 5, 4, 3, 2, 1, 0)
#define QV_COUNT_(p1, p2, p3, p4, p5, p6, n, ...) n
#define QV_CAT(a, b) QV_CAT_(a, b)
#define QV_CAT_(a, b) a##b
#define QV_EACH(f, ...) QV_CAT(QV_EACH_, QV_COUNT(__VA_ARGS__))(f, __VA_ARGS__)

#define QV_PARAMS(...) (QV_EACH(QV_PARAM_DECL, __VA_ARGS__))
#define QV_ARGS(...) (QV_EACH(QV_PARAM_NAME, __VA_ARGS__))
#define QV_HANDLE(...) QV_HANDLE_(__VA_ARGS__, ~)
#define QV_HANDLE_(first, ...) QV_PARAM_NAME first
